#pragma once

#include "engine/Engine.h"

class Label;

/// Shown while the player is being matched, with the time waited.
class BlackoutWaitView : public Behaviour {
    Q_OBJECT

public:
    /// Sweeps once a second.
    WIRED(Image*, m_WaitTimerImage);
    WIRED(Label*, m_WaitText);

    /// Counts up from zero.
    void StartWait() { countFrom(0); }

private:
    void onDisable() override { m_WaitTimerAni.kill(); }
    void countFrom(int seconds);

    Tween m_WaitTimerAni;
    int m_Time = 0;
};
