// References that notice the death of their target.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <typeinfo>

[[noreturn]] void throwDeadReference();

/// A pointer to an item or behaviour that turns null when its target dies. Using a null one throws.
/// `T` may be only forward-declared where a `Ref<T>` is just declared or read.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_guard(target), m_target(target) {}

    T* get() const { return m_guard ? m_target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!m_guard)
            throwDeadReference();
        return m_target;
    }

private:
    QPointer<QObject> m_guard;
    T* m_target = nullptr;
};

/// Base of a plain object (a model, a record) that owns listeners, timers, tweens or callbacks.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

protected:
    ~Tracked() = default;

private:
    friend class Owner;
    std::shared_ptr<char> m_life = std::make_shared<char>();
};

/// Whoever a piece of deferred work belongs to. The work is dropped once its owner is dead.
class Owner {
public:
    Owner(const QObject* object) : m_object(const_cast<QObject*>(object)), m_identity(object) {}
    Owner(const Tracked* object) : m_life(object->m_life), m_identity(object) {}
    template <class T> Owner(const Ref<T>& object) : Owner(object.get()) {}

    /// The owner of work that belongs to the process itself.
    static Owner process();

    bool alive() const { return m_object || !m_life.expired(); }
    /// Dead owners equal nobody, not even a new object at the same address.
    bool operator==(const Owner& other) const { return m_identity == other.m_identity && alive() && other.alive(); }

private:
    QPointer<QObject> m_object;
    std::weak_ptr<char> m_life;
    const void* m_identity;
};

/// `callback`, made to do nothing once `owner` is dead. For callbacks that capture `this` and are kept by others.
template <class Callback> auto guarded(Owner owner, Callback callback)
{
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (owner.alive())
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}
