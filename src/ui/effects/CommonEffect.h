#pragma once

#include "ui/effects/FlightEffect.h"

/// Copies of anything, such as trophies, that fly to a tagged object.
class CommonEffect : public FlightEffect {
    Q_OBJECT

public:
    WIRED(bool, m_FindEndObj) = false;
    WIRED(QString, m_EndObjTag);
    WIRED(AudioClip, m_FlyingEffectSound);
    Action m_OnFirstObjArrive;

    CommonEffect() { m_mostTilt = 90; }
    void OnFirstObjArrive(Action action) { m_OnFirstObjArrive = std::move(action); }

protected:
    virtual void OnFirstObjComplete();
    QQuickItem* endObject() const override;

private:
    void OnFirstCoinComplete() final { OnFirstObjComplete(); }
};
