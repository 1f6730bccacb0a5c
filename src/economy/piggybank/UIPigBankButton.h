// The pig in the header, which fills as the player plays.
#pragma once

#include "engine/scene/Behaviour.h"

class Animator;
class Label;
class PigBankVO;

/// Shows how full the piggy bank is. The first button to see it full starts its time on offer and opens the offers
/// that a full pig brings; every button then counts that time down.
class UIPigBankButton : public Behaviour {
    Q_OBJECT

public:
    /// Its position is the water's level.
    WIRED(QQuickItem*, m_Water);
    /// Inside the countdown's holder.
    WIRED(Label*, m_Timer);
    WIRED(float, m_PigHigh) = 620;

    /// The offers that a full pig brings, the piggy bank's own last.
    static void openFullPigOffers();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    /// Shows the pig that is on offer now, or hides the button.
    void takePig();
    void fill();
    void reachMax();
    void tick();

    std::shared_ptr<PigBankVO> m_PigBank;
    float m_WaterPosY = 0;
    double m_CurrentValue = 0;
    double m_CountDown = 0;
    bool m_ReachMax = false;
    bool m_hasLoweredWater = false;
};

/// Lights the pig button after a round, or when asked.
class PigButtonAnimationController : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void OnShowLight();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    /// The button's own, beside this.
    Ref<Animator> m_SaveCoinAnimator;
};
