#pragma once

#include "engine/scene/Behaviour.h"

class Image;
class SpritePages;

/// Shows pictures in turn, round and round, while its object is active.
class FrameAnimation : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_Image);
    WIRED_OPTIONAL(SpritePages*, m_Sprite);
    /// Seconds between two frames.
    WIRED(float, m_Spend) = 0.1f;

    /// Goes on from the frame after the one shown last.
    virtual void PlayAnim();
    void StopAnim() { timer.cancel(); }
    /// Shows the next frame.
    void Anim();

protected:
    void onEnable() override { PlayAnim(); }
    void onDisable() override { StopAnim(); }

    int index = 0;
    Timer timer;
};
