/*
 * Runs coroutines frame by frame from one list. Starting a task resumes it at once up to its first
 * wait, which stores the suspended handle, its condition and its earliest frame in the `current`
 * task. The two step functions poll those conditions and resume what is due. Ended tasks leave the
 * list at the end of a pass.
 */
#include "engine/time/Task.h"

#include "engine/base/Error.h"
#include "engine/time/Time.h"

struct RunningTask {
    Owner owner;
    /// Declared before the coroutine, which uses its captures until it is destroyed.
    std::function<Task()> body;
    std::optional<Task> task;

    /// Where the task, or the innermost task it awaits, goes on, and when.
    std::coroutine_handle<> next;
    std::function<bool()> isDue;
    bool atEndOfFrame = false;
    qint64 earliestFrame = 0;

    bool executing = false;
    bool ended = false;

    void begin(Task started);
    void resume();
    void end();
};

namespace {

std::vector<std::shared_ptr<RunningTask>> tasks;
RunningTask* current = nullptr;

/// Sums of frame times fall a hair short of round numbers.
constexpr double k_Slack = 1e-6;

void stepTasks(bool atEndOfFrame)
{
    // Steps a copy, since a resumed task may start others and grow the list; those are first
    // stepped in a later pass.
    for (const auto& task : std::vector(tasks)) {
        if (!task->owner.alive())
            task->end();
        // `ended` has to be tested before `isDue` is called, because `end` empties that function.
        if (task->ended || task->atEndOfFrame != atEndOfFrame || Time::frameCount() < task->earliestFrame)
            continue;
        bool due = false;
        if (!shielded([&] { due = task->isDue(); }))
            task->end();
        else if (due)
            task->resume();
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

} // namespace

void RunningTask::begin(Task started)
{
    next = task.emplace(std::move(started)).m_handle;
    resume();
}

void RunningTask::resume()
{
    // A task can start another from its own body, so the outer one is put back afterwards for its
    // next wait.
    RunningTask* const outer = std::exchange(current, this);
    executing = true;
    next.resume();
    executing = false;
    current = outer;

    // Rethrows what the coroutine stored, inside the shield, so that the failure does not cut the
    // pass short.
    if (task->m_handle.done())
        shielded([this] { task->await_resume(); });
    if (ended || task->m_handle.done())
        end();
}

// A coroutine cannot be destroyed while it runs. If the task stops itself, this only sets the
// flag, and `resume` calls again once control is back.
void RunningTask::end()
{
    ended = true;
    if (executing)
        return;
    isDue = nullptr;
    task.reset();
    body = nullptr;
}

Wait::Wait(std::function<bool()> isOver, bool mayBeOverAlready, bool atEndOfFrame)
    : m_isOver(std::move(isOver)), m_mayBeOverAlready(mayBeOverAlready), m_atEndOfFrame(atEndOfFrame)
{
}

Wait Wait::until(std::function<bool()> isOver)
{
    return {std::move(isOver), true};
}

Wait Wait::nextFrame()
{
    return {[] { return true; }, false};
}

Wait Wait::seconds(double duration)
{
    // The end is fixed when the wait is made, not when it is awaited.
    return {[end = Time::now() + duration - k_Slack] { return Time::now() >= end; }, false};
}

Wait Wait::realSeconds(double duration)
{
    return {[end = Time::realNow() + duration - k_Slack] { return Time::realNow() >= end; }, false};
}

Wait Wait::endOfFrame()
{
    return {[] { return true; }, false, true};
}

// Needs `current`, so a wait can only be awaited inside a started task. `step` may belong to a
// nested task; it alone is resumed, and its end leads back to the caller.
void Wait::await_suspend(std::coroutine_handle<> step)
{
    current->next = step;
    current->isDue = m_isOver;
    current->atEndOfFrame = m_atEndOfFrame;
    // In frame 10, an end-of-frame wait may go on in frame 10 still, any other wait from frame 11.
    current->earliestFrame = Time::frameCount() + (m_atEndOfFrame ? 0 : 1);
}

Task::~Task()
{
    if (m_handle)
        m_handle.destroy();
}

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<> caller)
{
    m_handle.promise().caller = caller;
    // Returning the handle runs the awaited task in place of the caller, until its final
    // suspension hands control back.
    return m_handle;
}

void Task::await_resume() const
{
    if (m_handle.promise().failure)
        std::rethrow_exception(m_handle.promise().failure);
}

bool TaskHandle::isRunning() const
{
    const auto task = m_task.lock();
    return task && !task->ended && task->owner.alive();
}

void TaskHandle::stop() const
{
    if (const auto task = m_task.lock())
        task->end();
}

Wait TaskHandle::finished() const
{
    return Wait::until([handle = *this] { return !handle.isRunning(); });
}

TaskHandle Tasks::start(const Owner& owner, Task task)
{
    // A copy of the pointer, as the first step may start more tasks and move the list's storage.
    const auto running = tasks.emplace_back(std::make_shared<RunningTask>(RunningTask{owner}));
    running->begin(std::move(task));
    return TaskHandle(running);
}

TaskHandle Tasks::start(const Owner& owner, std::function<Task()> body)
{
    const auto running = std::make_shared<RunningTask>(RunningTask{owner, std::move(body)});
    // Calls the stored function, not the parameter, because the coroutine refers to the captures
    // where they lie. If the call throws, nothing has been listed yet.
    Task task = running->body();
    tasks.push_back(running);
    running->begin(std::move(task));
    return TaskHandle(running);
}

void Tasks::stopAll(const Owner& owner)
{
    // By index: ending a task runs destructors, which may start another.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->owner == owner)
            tasks[i]->end();
    }
}

void Tasks::step()
{
    stepTasks(false);
}

void Tasks::stepEndOfFrame()
{
    stepTasks(true);
}

void Tasks::clear()
{
    // The list is emptied first, so a task started by a destructor goes into the new list and does
    // not disturb this loop.
    for (const auto& task : std::exchange(tasks, {}))
        task->end();
}
