/*
 * Finds the tagged end object when asked to, and runs the stored action, if there is one, on the
 * first arrival.
 */
#include "ui/effects/CommonEffect.h"

REGISTER_QML_TYPE(CommonEffect)

QQuickItem* CommonEffect::endObject() const
{
    return m_FindEndObj ? Scene::findByTag(m_EndObjTag) : nullptr;
}

void CommonEffect::OnFirstObjComplete()
{
    if (m_OnFirstObjArrive)
        m_OnFirstObjArrive();
}

#include "moc_CommonEffect.cpp"
