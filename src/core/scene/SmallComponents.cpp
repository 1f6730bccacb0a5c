#include "core/scene/SmallComponents.h"

#include "backend/records/SettingsVO.h"

REGISTER_QML_TYPE(LockUIItem)
REGISTER_QML_TYPE(StartEventInvoker)
REGISTER_QML_TYPE(ParticleEnableCheck)

void LockUIItem::onFrame()
{
    if (m_SavePosition && (transform().position() - position).lengthSquared() >= 1e-10f)
        transform().setPosition(position);
}

void ParticleEnableCheck::onStart()
{
    if (SettingsVO().VisualEffects())
        return;
    for (QQuickItem* part : Scene::findAllInChildren<QQuickItem>(item(), Scene::Search::WithInactive)) {
        // The kit's effects are written in QML and Qt does not export its emitter, so there is no class to cast to.
        const char* emission = part->inherits("QQuickParticleEmitter") ? "enabled" : "emitting";
        if (part->property(emission).isValid())
            part->setProperty(emission, false);
    }
}

#include "moc_SmallComponents.cpp"
