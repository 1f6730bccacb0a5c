/*
 * Keeps one list of idle copies per template, in the order of the templates, and finds the list by
 * the object's name. Idle copies sit inactive under a container object; handing one out moves it
 * to the scene's root and activates it, and taking it back reverses that.
 */
#include "core/scene/ObjectPool.h"

#include "engine/base/Log.h"

REGISTER_QML_TYPE(ObjectPool)

void ObjectPool::onCreate()
{
    m_ContainerObject = Scene::createObject("ObjectPool");
    // The lists and the container must exist before the loop, since PoolObject uses both.
    m_PooledObjects.resize(m_Templates.size());
    for (int i = 0; i < m_Templates.count(); ++i) {
        // With two templates and amounts of [8], the first gets 8 copies and the second the
        // default 36.
        const int amount = m_AmountToBuffer.hasIndex(i) ? m_AmountToBuffer[i] : m_DefaultBufferAmount;
        for (int made = 0; made < amount; ++made)
            PoolObject(m_Templates[i].instantiate(m_ContainerObject));
    }
}

void ObjectPool::onDestroy()
{
    Scene::destroy(m_ContainerObject);
}

// Where two templates share a name, the first one's list serves both.
int ObjectPool::indexOf(const QString& templateName) const
{
    for (int i = 0; i < m_Templates.count(); ++i) {
        if (m_Templates[i].name() == templateName)
            return i;
    }
    return -1;
}

QQuickItem* ObjectPool::GetObjectForType(const QString& objectType, bool returnOnlyPooled)
{
    if (const int index = indexOf(objectType); index >= 0) {
        List<Ref<QQuickItem>>& idle = m_PooledObjects[index];
        // An idle object may have been destroyed elsewhere, which leaves a null reference here.
        idle.removeIf([](const Ref<QQuickItem>& object) { return !object; });
        if (!idle.empty()) {
            QQuickItem* object = idle.takeAt(idle.count() - 1);
            Scene::setParent(object, nullptr);
            Scene::setActive(object, true);
            return object;
        }
        // The pool has no upper limit: a copy made here joins the idle ones once it is handed
        // back.
        if (!returnOnlyPooled)
            return m_Templates[index].instantiate(nullptr);
    }
    Log::error(objectType);
    return nullptr;
}

void ObjectPool::PoolObject(QQuickItem* object)
{
    const int index = indexOf(Ref(object)->objectName());
    // An object that is handed back twice must not be handed out twice.
    if (index < 0 || m_PooledObjects[index].contains(object))
        return;
    Scene::setActive(object, false);
    Scene::setParent(object, m_ContainerObject);
    m_PooledObjects[index].push_back(object);
}

#include "moc_ObjectPool.cpp"
