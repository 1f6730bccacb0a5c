#pragma once

#include "engine/base/Callbacks.h"

/// A handle to a delayed or repeating call, which ends with its owner. Dropping the handle does not cancel it.
class Timer {
public:
    struct Options {
        double duration = 0;
        Action onComplete;
        /// Called every frame with the seconds elapsed.
        std::function<void(float)> onUpdate;
        /// Above 0, it completes again and again after this many seconds.
        double period = 0;
        bool realTime = false;
    };

    Timer() = default;
    static Timer start(const Owner& owner, Options options);
    /// Never inside this call: 0 seconds means the next frame.
    static Timer after(const Owner& owner, double seconds, Action action);
    static Timer every(const Owner& owner, double period, Action action);
    static Timer nextFrame(const Owner& owner, Action action) { return after(owner, 0, std::move(action)); }

    /// Neither completed nor cancelled; it may be paused.
    bool isPending() const;
    double remaining() const;
    void cancel() const;
    void pause() const;
    void resume() const;
    static void cancelAll(const Owner& owner);

    // The frame loop's side.
    static void stepAll();
    static void clear();

    struct State;

private:
    std::weak_ptr<State> m_state;
};
