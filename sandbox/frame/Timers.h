// Work that waits for a time on the sandbox's clock.
#pragma once

#include <QtGlobal>
#include <functional>
#include <map>

namespace sandbox {

class Timers;
using TimerId = quint64;

/// The one queue behind all Timers. Those due at the same time run in the order they were set.
class Scheduler {
public:
    explicit Scheduler(std::function<qint64()> nowUtcMs) : m_nowUtcMs(std::move(nowUtcMs)) {}

    qint64 nowMs() const { return m_nowUtcMs(); }
    /// A timer that is set or repeated meanwhile waits for the next call.
    void runDue();

private:
    friend class Timers;

    struct Timer {
        const Timers* owner;
        qint64 intervalMs;
        std::function<void()> work;
    };

    std::function<qint64()> m_nowUtcMs;
    std::map<std::pair<qint64, TimerId>, Timer> m_queue;
    TimerId m_lastId = 0;
};

/// A group of timers that stop when it is destroyed, which one of them may do.
class Timers {
public:
    explicit Timers(Scheduler& scheduler) : m_scheduler(scheduler) {}
    ~Timers() { cancelAll(); }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    TimerId after(qint64 delayMs, std::function<void()> work);
    /// Beats missed because the clock jumped are not made up for.
    TimerId every(qint64 intervalMs, std::function<void()> work);
    void cancel(TimerId id);
    void cancelAll();

private:
    TimerId add(qint64 delayMs, qint64 intervalMs, std::function<void()> work);

    Scheduler& m_scheduler;
};

} // namespace sandbox
