#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Wiring.h"
#include "engine/time/Task.h"
#include "engine/time/Timer.h"

#include <QQmlParserStatus>

/// A component of a scene object: declared inside an item in a template, and told of that item's life.
/// A hook that throws is logged, and the frame goes on.
class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)

public:
    ~Behaviour() override;

    /// The scene object that this behaviour belongs to.
    QQuickItem* item() const { return m_item; }
    Transform transform() const { return Transform(m_item); }
    QString name() const { return m_item->objectName(); }
    void setName(const QString& name) { m_item->setObjectName(name); }

    /// These act on the whole scene object.
    void setActive(bool active) { Scene::setActive(m_item, active); }
    bool isActiveSelf() const { return Scene::isActiveSelf(m_item); }
    bool isActive() const { return Scene::isActive(m_item); }
    void destroyObject() { Scene::destroy(m_item); }

    /// A behaviour that is switched off is still created, but gets no start and no frames.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    template <class T> T* find() const { return Scene::find<T>(m_item); }
    template <class T> T* require() const { return Scene::require<T>(m_item); }
    template <class T> T* findInChildren(Scene::Search search = Scene::Search::ActiveOnly) const
    {
        return Scene::findInChildren<T>(m_item, search);
    }
    template <class T> T* findInParents() const { return Scene::findInParents<T>(m_item); }

    /// Runs the task's first step at once. Tasks stop when the object is deactivated or destroyed.
    TaskHandle startTask(Task task) { return Tasks::start(this, std::move(task)); }
    TaskHandle startTask(std::function<Task()> body) { return Tasks::start(this, std::move(body)); }
    void stopAllTasks() { Tasks::stopAll(this); }

    /// Calls on the game clock. Unlike tasks they go on while the object is inactive, until cancelled or destroyed.
    Timer callLater(double seconds, Action action) { return Timer::after(this, seconds, std::move(action)); }
    Timer callRepeating(double first, double period, Action action);
    void cancelCalls() { Timer::cancelAll(this); }

protected:
    /// At instantiation, or at first activation for an object that begins inactive; in template order.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first frame while active: after the code that made the object has returned.
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    /// After every behaviour's frame, and after timers, tasks and animations.
    virtual void onLateFrame() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    virtual void onDisable() {}
    /// At the end of the frame in which it was destroyed, if it was ever created. Its neighbours are still alive.
    virtual void onDestroy() {}

private:
    friend class Lifecycle;
    friend void Scene::detail::attach(Behaviour* behaviour, QQuickItem* item);
    void classBegin() final;
    void componentComplete() final;

    QQuickItem* m_item = nullptr;
    bool m_enabled = true;
    bool m_complete = false;
    bool m_created = false;
    bool m_objectActive = false;
    bool m_running = false;
    bool m_started = false;
    bool m_destroyed = false;
};

/// Marks its object for `Scene::findByTag`: `Tag { tag: "CoinBalance" }`.
class Tag : public Behaviour {
    Q_OBJECT
public:
    WIRED(QString, tag);
};
