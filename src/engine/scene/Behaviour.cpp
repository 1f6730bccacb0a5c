#include "engine/scene/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

REGISTER_QML_TYPE(Tag)

Behaviour::~Behaviour()
{
    Lifecycle::forget(this);
}

void Behaviour::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_created)
        Lifecycle::refresh(this);
}

Timer Behaviour::callRepeating(double first, double period, Action action)
{
    return Timer::start(this, {.duration = first, .onComplete = std::move(action), .period = period});
}

// Here the parent is still the item it is written in; a default property may hand it on to an inner one later.
void Behaviour::classBegin()
{
    if (auto* item = qobject_cast<QQuickItem*>(parent()))
        Lifecycle::enrol(this, item);
    else
        Log::defect(QString(metaObject()->className()) + " is not declared inside an item");
}

void Behaviour::componentComplete()
{
    m_complete = m_item != nullptr;
}

void Scene::detail::attach(Behaviour* behaviour, QQuickItem* item)
{
    if (!item)
        throwDeadReference();
    behaviour->setParent(item);
    behaviour->m_complete = true;
    Lifecycle::enrol(behaviour, item);
    Lifecycle::refresh(behaviour);
}

#include "moc_Behaviour.cpp"
