#pragma once

#include "engine/scene/Behaviour.h"

/// Tells its listeners that an animation has ended: `ScriptAction { script: relay.OnAnimationFinish() }` goes last.
class AnimationEvent : public Behaviour {
    Q_OBJECT
public:
    Callbacks<> AnimationFinish;

    Q_INVOKABLE void OnAnimationFinish() { AnimationFinish(); }

private:
    void onDestroy() override { AnimationFinish.clear(); }
};
