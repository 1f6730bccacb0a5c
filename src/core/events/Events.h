#pragma once

#include "core/events/GameEvent.h"
#include "engine/base/Ref.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

/// The event bus. It lives as long as the process, and belongs to the main thread.
///
///     Events::instance().AddListener(this, &Header::OnLevelUp);              // void OnLevelUp(const LevelUp&)
///     Events::instance().AddListener<CommonUpdateCoins>(this, &Header::Refresh);    // void Refresh(), or a lambda
///     Events::instance().Raise(UIEnterGame{{"game_id", id}});
///
/// An owner is a `QObject` or a `Tracked`. Its listeners go when it dies, so it need only remove those that must
/// fall silent earlier.
class Events {
public:
    static Events& instance();

    /// Adding the same listener twice has it called twice.
    template <class T, class Base, class Event> void AddListener(T* owner, void (Base::*method)(const Event&))
    {
        add(typeid(Event), {owner, identify(method), adapt<Event>(std::bind_front(method, owner))});
    }
    template <class Event, class T, class Base> void AddListener(T* owner, void (Base::*method)())
    {
        add(typeid(Event), {owner, identify(method), adapt<Event>([owner, method] { (owner->*method)(); })});
    }
    /// `handler` takes the event or nothing. Only `RemoveListeners` finds it again.
    template <class Event, class Handler>
    requires(!std::is_member_pointer_v<Handler>) void AddListener(Owner owner, Handler handler)
    {
        add(typeid(Event), {std::move(owner), {}, adapt<Event>(std::move(handler))});
    }

    /// Removes the last registration of that owner and method, if there is one.
    template <class T, class Base, class Event> void RemoveListener(T* owner, void (Base::*method)(const Event&))
    {
        remove(typeid(Event), owner, identify(method));
    }
    template <class Event, class T, class Base> void RemoveListener(T* owner, void (Base::*method)())
    {
        remove(typeid(Event), owner, identify(method));
    }
    /// Removes every listener of `owner`, of every event.
    void RemoveListeners(const Owner& owner);

    /// Calls the listeners that the event's exact class has at this moment, in the order they were added.
    /// One that throws ends the raise, and the failure reaches the caller.
    void Raise(const GameEvent& event);
    /// Queues the event for a later `Update`, once `delay` game seconds have passed.
    template <std::derived_from<GameEvent> Event> void Raise(const Event& event, float delay)
    {
        enqueue(std::make_shared<Event>(event), delay);
    }
    /// Raises the first queued event that is due, and no other.
    void Update();
    /// Forgets every queued event, which a game that starts over must not hear from the last one.
    void DropQueued() { list.clear(); }

private:
    using Call = std::function<void(const GameEvent&)>;
    struct EventDelegate {
        Owner owner;
        QByteArray method;
        Call call;
    };
    struct EventTimer {
        std::shared_ptr<const GameEvent> e;
        double timer;
    };

    template <class Method> static QByteArray identify(const Method& method)
    {
        return QByteArray(reinterpret_cast<const char*>(&method), sizeof method);
    }
    template <std::derived_from<GameEvent> Event, class Handler> static Call adapt(Handler handler)
    {
        return [handler = std::move(handler)](const GameEvent& event) {
            if constexpr (std::is_invocable_v<const Handler&, const Event&>)
                handler(static_cast<const Event&>(event));
            else
                handler();
        };
    }

    void add(std::type_index type, EventDelegate listener);
    void remove(std::type_index type, const Owner& owner, const QByteArray& method);
    void enqueue(std::shared_ptr<const GameEvent> event, float delay);

    std::unordered_map<std::type_index, std::vector<EventDelegate>> delegates;
    std::vector<EventTimer> list;
};
