#pragma once

#include "engine/scene/Behaviour.h"

/// Copies of templates, made ahead of need and used again. A template is addressed by its name, so the pool takes
/// templates that are files: `ObjectPool { m_Templates: ["ball"]; m_AmountToBuffer: [8] }`.
class ObjectPool : public Behaviour {
    Q_OBJECT

public:
    WIRED(List<Template>, m_Templates);
    /// By the position of the template; those past its end get the default.
    WIRED(List<int>, m_AmountToBuffer);
    WIRED(int, m_DefaultBufferAmount) = 36;

    /// An active object under the scene's root. Null for an unknown name, or when only an idle one would do and there
    /// is none.
    QQuickItem* GetObjectForType(const QString& objectType, bool returnOnlyPooled = false);
    /// Takes back an object that still bears its template's name.
    void PoolObject(QQuickItem* object);

private:
    void onCreate() override;
    void onDestroy() override;
    int indexOf(const QString& templateName) const;

    List<List<Ref<QQuickItem>>> m_PooledObjects;
    Ref<QQuickItem> m_ContainerObject;
};
