#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <vector>

using Action = std::function<void()>;

/// A list of listeners that a widget or a model owns. A listener goes with its owner. One that throws ends the call,
/// and the failure reaches the caller.
template <class... Arguments> class Callbacks {
public:
    void add(Owner owner, std::function<void(Arguments...)> listener)
    {
        std::erase_if(m_listeners, [](const Listener& each) { return !each.owner.alive(); });
        m_listeners.push_back({std::move(owner), std::move(listener)});
    }
    template <class T, class Base, class... Parameters> void add(T* owner, void (Base::*method)(Parameters...))
    {
        add(owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }

    /// Removes every listener of `owner`.
    void remove(const Owner& owner)
    {
        std::erase_if(m_listeners, [&](const Listener& each) { return each.owner == owner; });
    }
    void clear() { m_listeners.clear(); }
    bool empty() const { return m_listeners.empty(); }

    void operator()(Arguments... arguments) const
    {
        // A copy, since a listener may change the list or destroy it.
        for (const Listener& listener : std::vector(m_listeners)) {
            if (listener.owner.alive())
                listener.call(arguments...);
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Arguments...)> call;
    };
    std::vector<Listener> m_listeners;
};
