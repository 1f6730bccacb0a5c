/*
 * Steps a list of delayed and repeating calls once a frame. Elapsed time is not summed up but
 * taken as the clock minus `startedAt`, so repeating and resuming work by moving that start. The
 * list owns the states and handles only watch them; a state that has ended or lost its owner is
 * dropped after the pass.
 */
#include "engine/time/Timer.h"

#include "engine/base/Error.h"
#include "engine/time/Time.h"

struct Timer::State {
    Owner owner;
    Options options;
    // Members are initialised in order of declaration, and `clock` reads `options`, so `options`
    // must stay above this line.
    double startedAt = clock();
    qint64 startFrame = Time::frameCount();
    std::optional<double> pausedAt;
    bool ended = false;

    double clock() const { return options.realTime ? Time::realNow() : Time::now(); }
    // While paused, the moment of the pause stands in for the clock, which freezes the result.
    double elapsed() const { return pausedAt.value_or(clock()) - startedAt; }
    bool isPending() const { return !ended && owner.alive(); }
    void step();
};

namespace {

std::vector<std::shared_ptr<Timer::State>> timers;

/// Sums of frame times fall a hair short of round numbers.
constexpr double k_Slack = 1e-6;

} // namespace

void Timer::State::step()
{
    // The frame check keeps a timer from being stepped in the frame that started it, even with a
    // duration of 0.
    if (!isPending() || pausedAt || startFrame == Time::frameCount())
        return;
    if (options.onUpdate)
        options.onUpdate(static_cast<float>(std::min(elapsed(), options.duration)));
    // Asked again because `onUpdate` may have cancelled the timer.
    if (!isPending() || elapsed() + k_Slack < options.duration)
        return;

    if (options.period > 0) {
        // Keeps the beat, but does not make up for whole beats that were missed.
        const double late = std::max(elapsed() - options.duration, 0.0);
        // With a period of 1 s and 3.25 s elapsed, 2.25 s are late; the remainder 0.25 goes to the
        // new beat, and the two missed beats give no calls. `late` is held at 0 because the slack
        // can let a timer complete a hair early.
        startedAt = clock() - std::fmod(late, options.period);
        options.duration = options.period;
    } else {
        // Set before the callback, which thus sees the timer as no longer pending, and which
        // cannot run twice if it throws.
        ended = true;
    }
    if (options.onComplete)
        options.onComplete();
}

Timer Timer::start(const Owner& owner, Options options)
{
    Timer timer;
    timer.m_state = timers.emplace_back(std::make_shared<State>(State{owner, std::move(options)}));
    return timer;
}

Timer Timer::after(const Owner& owner, double seconds, Action action)
{
    return start(owner, {.duration = seconds, .onComplete = std::move(action)});
}

Timer Timer::every(const Owner& owner, double period, Action action)
{
    return start(owner, {.duration = period, .onComplete = std::move(action), .period = period});
}

bool Timer::isPending() const
{
    const auto state = m_state.lock();
    return state && state->isPending();
}

double Timer::remaining() const
{
    const auto state = m_state.lock();
    return isPending() ? std::max(state->options.duration - state->elapsed(), 0.0) : 0;
}

void Timer::cancel() const
{
    // Only marks the timer; the pass that drops it frees its callbacks.
    if (const auto state = m_state.lock())
        state->ended = true;
}

void Timer::pause() const
{
    // A second pause must not move the moment of the first.
    if (const auto state = m_state.lock(); state && !state->pausedAt)
        state->pausedAt = state->clock();
}

void Timer::resume() const
{
    // Shifts the start by the length of the pause: started at 10, paused at 12 and resumed at 17,
    // it counts from 15, so 2 s have still elapsed.
    if (const auto state = m_state.lock(); state && state->pausedAt)
        state->startedAt += state->clock() - *std::exchange(state->pausedAt, {});
}

void Timer::cancelAll(const Owner& owner)
{
    for (const auto& timer : timers)
        timer->ended |= timer->owner == owner;
}

void Timer::stepAll()
{
    // The copy also puts off the timers' destructors, which may cancel others, until the list is whole again.
    const auto stepped = timers;
    for (const auto& timer : stepped)
        shielded([&] { timer->step(); });
    std::erase_if(timers, [](const auto& timer) { return !timer->isPending(); });
}

void Timer::clear()
{
    // The old list is destroyed only after `timers` is empty, so destructors that cancel or start
    // timers meet a whole list.
    std::exchange(timers, {});
}
