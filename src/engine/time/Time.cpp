/*
 * Keeps the state of the game clock in one struct and takes raw time from the supplied clock, or
 * from the system's when none is set. `beginFrame` samples the uptime once and moves the game
 * clock by the capped, scaled difference, while `realNow` asks the clock anew at each call. The
 * random functions share one generator.
 */
#include "engine/time/Time.h"

#include "engine/time/Clock.h"

#include <QRandomGenerator>

#include <ctime>

namespace {

/// A hitch is not passed on in full, or everything on the game clock would jump.
constexpr double k_LongestFrame = 1.0 / 3;

struct Frames {
    const Clock* clock = nullptr;
    double lastUptime = 0;
    double now = 0;
    double unscaledDelta = 0;
    double delta = 0;
    float scale = 1;
    qint64 count = 0;
} frames;

const Clock& currentClock()
{
    // Made on first use, which is therefore where its uptime starts from 0.
    static const SystemClock system;
    return frames.clock ? *frames.clock : system;
}

double secondsSinceBoot()
{
    timespec time{};
    // This clock goes on while the device is suspended, which CLOCK_MONOTONIC does not on Linux.
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

QRandomGenerator& dice()
{
    static QRandomGenerator dice(QRandomGenerator::system()->generate());
    return dice;
}

} // namespace

SystemClock::SystemClock() : m_start(secondsSinceBoot()) {}

double SystemClock::uptime() const
{
    return secondsSinceBoot() - m_start;
}

qint64 SystemClock::utcMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

double Time::now()
{
    return frames.now;
}

float Time::delta()
{
    return static_cast<float>(frames.delta);
}

float Time::unscaledDelta()
{
    return static_cast<float>(frames.unscaledDelta);
}

double Time::realNow()
{
    return currentClock().uptime();
}

qint64 Time::frameCount()
{
    return frames.count;
}

float Time::scale()
{
    return frames.scale;
}

void Time::setScale(float scale)
{
    // A negative scale would run the game clock backwards.
    frames.scale = std::max(scale, 0.0f);
}

QDateTime Time::utcNow()
{
    return QDateTime::fromMSecsSinceEpoch(currentClock().utcMs(), Qt::UTC);
}

QDateTime Time::localNow()
{
    return toLocal(utcNow());
}

QDateTime Time::toLocal(const QDateTime& instant)
{
    return instant.toTimeZone(localZone());
}

QTimeZone Time::localZone()
{
    return currentClock().zone();
}

void Time::setClock(const Clock* clock)
{
    // Resets count, game time and scale as well. The clock has to be in place before `realNow`
    // reads through it on the next line.
    frames = {.clock = clock};
    frames.lastUptime = realNow();
}

void Time::beginFrame()
{
    const double uptime = realNow();
    // `lastUptime` moves on in full even when the difference is capped, so lost time is dropped,
    // not caught up. After a hitch of 2 s the unscaled delta is 1/3 s, and at scale 0.5 the game
    // clock moves by 1/6 s.
    frames.unscaledDelta = std::min(uptime - std::exchange(frames.lastUptime, uptime), k_LongestFrame);
    frames.delta = frames.unscaledDelta * frames.scale;
    frames.now += frames.delta;
    ++frames.count;
}

void Time::skipToNow()
{
    // The next `beginFrame` then measures from here, for instance after a suspension.
    frames.lastUptime = realNow();
}

void Random::seed(quint32 seed)
{
    dice().seed(seed);
}

int Random::range(int from, int to)
{
    // The check keeps an empty or reversed range away from `bounded`.
    return from < to ? dice().bounded(from, to) : from;
}

float Random::range(float from, float to)
{
    return from + (to - from) * static_cast<float>(dice().generateDouble());
}
