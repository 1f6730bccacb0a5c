#include "core/events/Events.h"

#include "engine/time/Time.h"

namespace {

constexpr auto isOrphan = [](const auto& listener) { return !listener.owner.alive(); };

} // namespace

Events& Events::instance()
{
    // Never destroyed: other process-wide objects remove their listeners while the process ends.
    static Events* const eventsInstance = std::make_unique<Events>().release();
    return *eventsInstance;
}

void Events::add(std::type_index type, EventDelegate listener)
{
    std::vector<EventDelegate>& listeners = delegates[type];
    // An event that is seldom raised would otherwise collect the listeners of every screen ever opened.
    std::erase_if(listeners, isOrphan);
    listeners.push_back(std::move(listener));
}

void Events::remove(std::type_index type, const Owner& owner, const QByteArray& method)
{
    const auto entry = delegates.find(type);
    if (entry == delegates.end())
        return;
    std::vector<EventDelegate>& listeners = entry->second;
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const EventDelegate& listener) {
        return listener.owner == owner && listener.method == method;
    });
    if (last != listeners.rend())
        listeners.erase(std::next(last).base());
}

void Events::RemoveListeners(const Owner& owner)
{
    for (auto& [type, listeners] : delegates)
        std::erase_if(listeners, [&](const EventDelegate& listener) { return listener.owner == owner; });
}

void Events::Raise(const GameEvent& event)
{
    const auto entry = delegates.find(typeid(event));
    if (entry == delegates.end())
        return;
    std::erase_if(entry->second, isOrphan);
    // A copy, since a listener may add or remove others, or be the death of one.
    for (const EventDelegate& listener : std::vector(entry->second)) {
        if (listener.owner.alive())
            listener.call(event);
    }
}

void Events::enqueue(std::shared_ptr<const GameEvent> event, float delay)
{
    list.push_back({std::move(event), Time::now() + delay});
}

void Events::Update()
{
    const auto due = std::ranges::find_if(list, [](const EventTimer& queued) { return queued.timer <= Time::now(); });
    if (due == list.end())
        return;
    // Off the queue first, or a listener that throws would meet the event again in every frame.
    const std::shared_ptr<const GameEvent> event = due->e;
    list.erase(due);
    Raise(*event);
}
