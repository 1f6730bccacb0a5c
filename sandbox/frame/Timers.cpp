/*
 * Keeps the timers of all groups in one map, ordered by due time and then id. Timers fills and
 * prunes it, and runDue() first lists the due keys, then runs them, so work is free to set or
 * cancel timers.
 */
#include "sandbox/frame/Timers.h"

#include "sandbox/frame/Failure.h"

#include <vector>

namespace sandbox {

void Scheduler::runDue()
{
    const qint64 now = nowMs();
    std::vector<std::pair<qint64, TimerId>> due;
    for (auto entry = m_queue.begin(); entry != m_queue.end() && entry->first.first <= now; ++entry)
        due.push_back(entry->first);

    for (const auto& key : due) {
        // Earlier work may have cancelled this timer, and then the node is empty. Otherwise the
        // node keeps the work alive even if it destroys its own group.
        auto node = m_queue.extract(key);
        if (!node)
            continue;
        const Timer& timer = node.mapped();
        if (timer.intervalMs > 0) {
            // With an interval of 100 and a due time of 1000, a run at 1030 sets 1100, and a late
            // one at 1250 sets 1350. It is queued again before the work runs, so the work can
            // cancel it.
            const qint64 onBeat = key.first + timer.intervalMs;
            m_queue.emplace(std::pair(onBeat > now ? onBeat : now + timer.intervalMs, key.second), timer);
        }
        guarded("a timer", timer.work);
    }
}

TimerId Timers::after(qint64 delayMs, std::function<void()> work)
{
    return add(delayMs, 0, std::move(work));
}

TimerId Timers::every(qint64 intervalMs, std::function<void()> work)
{
    // An interval of 0 marks a timer that runs once, so a repeating one gets at least 1.
    return add(intervalMs, std::max<qint64>(intervalMs, 1), std::move(work));
}

void Timers::cancel(TimerId id)
{
    std::erase_if(m_scheduler.m_queue, [id](const auto& entry) { return entry.first.second == id; });
}

void Timers::cancelAll()
{
    std::erase_if(m_scheduler.m_queue, [this](const auto& entry) { return entry.second.owner == this; });
}

TimerId Timers::add(qint64 delayMs, qint64 intervalMs, std::function<void()> work)
{
    const TimerId id = ++m_scheduler.m_lastId;
    m_scheduler.m_queue.emplace(std::pair(m_scheduler.nowMs() + delayMs, id),
                                Scheduler::Timer{this, intervalMs, std::move(work)});
    return id;
}

} // namespace sandbox
