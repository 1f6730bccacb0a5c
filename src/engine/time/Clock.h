#pragma once

#include <QTimeZone>

/// Where the engine gets the time from, so that a test can supply its own.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the app started, counting through suspension.
    virtual double uptime() const = 0;
    virtual qint64 utcMs() const = 0;
    virtual QTimeZone zone() const = 0;
};

class SystemClock : public Clock {
public:
    SystemClock();
    double uptime() const override;
    qint64 utcMs() const override;
    QTimeZone zone() const override { return QTimeZone::systemTimeZone(); }

private:
    double m_start;
};

/// A clock that moves only when told to.
class SteppedClock : public Clock {
public:
    /// Wednesday 17 June 2026, 12:00 UTC.
    static constexpr qint64 k_DefaultStart = 1'781'697'600'000;

    explicit SteppedClock(qint64 startUtcMs = k_DefaultStart) : m_startUtcMs(startUtcMs) {}
    void advance(double seconds) { m_uptime += seconds; }
    void setZone(const QTimeZone& zone) { m_zone = zone; }

    double uptime() const override { return m_uptime; }
    qint64 utcMs() const override { return m_startUtcMs + qRound64(m_uptime * 1000); }
    QTimeZone zone() const override { return m_zone; }

private:
    qint64 m_startUtcMs;
    double m_uptime = 0;
    QTimeZone m_zone = QTimeZone::utc();
};
