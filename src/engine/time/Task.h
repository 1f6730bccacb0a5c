// Frame-stepped tasks.
#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RunningTask;

/// Something a task waits for. Whatever has a `finished()` that makes one (a tween, a transfer) can be awaited.
class Wait {
public:
    /// Goes on at the start of the first later frame in which `isOver` answers true, or at once if it does already.
    static Wait until(std::function<bool()> isOver);
    static Wait nextFrame();
    /// On the game clock; at least until the next frame.
    static Wait seconds(double duration);
    static Wait realSeconds(double duration);
    static Wait endOfFrame();

    bool await_ready() const { return m_mayBeOverAlready && m_isOver(); }
    void await_suspend(std::coroutine_handle<> step);
    void await_resume() const {}

private:
    Wait(std::function<bool()> isOver, bool mayBeOverAlready, bool atEndOfFrame = false);

    std::function<bool()> m_isOver;
    bool m_mayBeOverAlready;
    bool m_atEndOfFrame;
};

/// A coroutine that does nothing until a behaviour starts it or another task awaits it.
///
///     Task Door::open(QString sound)          // parameters by value: a reference would dangle
///     {
///         co_await Wait::seconds(0.5);
///         co_await swing();                   // another task, run as a part of this one
///     }
///
/// GCC 12 destroys braced lists and capturing lambdas twice when they are temporaries of a `co_await` expression:
/// give them a name first.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    /// Throws what the task threw.
    void await_resume() const;

private:
    friend struct RunningTask;
    explicit Task(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

/// A started task. Dropping the handle does not stop it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : m_task(std::move(task)) {}

    bool isRunning() const;
    /// From inside the task itself, it runs on to its next wait and ends there.
    void stop() const;
    Wait finished() const;

private:
    std::weak_ptr<RunningTask> m_task;
};

namespace Tasks {

/// Runs the first step at once. Behaviours call `startTask` instead.
TaskHandle start(const Owner& owner, Task task);
/// For a lambda that is a coroutine: keeps the lambda, and so its captures, for as long as the task runs.
TaskHandle start(const Owner& owner, std::function<Task()> body);
void stopAll(const Owner& owner);

// The frame loop's side.
void step();
void stepEndOfFrame();
void clear();

} // namespace Tasks
