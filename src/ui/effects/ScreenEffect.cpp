/*
 * Ends an effect on a timer or on a call to `end`, and holds a plain timed destroyer besides. With
 * `destroyBYTime` off, the effect stays until something calls `end`.
 */
#include "ui/effects/ScreenEffect.h"

#include "core/audio/SoundManager.h"
#include "core/audio/VOSource.h"
#include "ui/effects/Messages.h"

REGISTER_QML_TYPE(DestroyTime)
REGISTER_QML_TYPE(ScreenEffect)

void DestroyTime::onFrame()
{
    time -= Time::delta();
    if (time <= 0)
        destroyObject();
}

void ScreenEffect::onStart()
{
    if (startVO)
        require<VOSource>()->PlayOneShotVO(startVO, true);
}

void ScreenEffect::onFrame()
{
    if (!destroyBYTime)
        return;
    destroyDuration -= Time::delta();
    if (destroyDuration <= 0)
        end();
}

void ScreenEffect::end()
{
    destroyObject();
    // Uses the sound manager's source, because this object is going away.
    if (endVO)
        SoundManager::Instance->getVOSource()->PlayVO(endVO, true, 1.0f);
    sendMessage(target, message);
}

#include "moc_ScreenEffect.cpp"
