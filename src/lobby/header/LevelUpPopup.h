#pragma once

#include "ui/effects/CoinsEffect.h"

class Label;

/// The panel that slides out of a room's bar for a few seconds, with what a level-up brought.
class LevelUpPopup : public Behaviour {
    Q_OBJECT

public:
    /// It slides down by the height of what it has to show.
    WIRED(QQuickItem*, m_LevelUpWindow);
    /// Its children are the rows, and these are its measures.
    WIRED(QQuickItem*, m_ElementBox);
    WIRED(float, m_Spacing) = 0;
    WIRED(float, m_TopInset) = 0;
    WIRED(float, m_BottomInset) = 0;

    WIRED(QQuickItem*, m_MaxBet);
    WIRED(Label*, m_NexMaxBet);
    WIRED(QQuickItem*, m_LevelUpBonus);
    WIRED(Label*, m_LevelUpBonusText);
    WIRED(QQuickItem*, m_LoyaltyPointsBonus);
    WIRED(Label*, m_LoyaltyBonusText);

    void Show(float loyaltyPointBonus);
    void initiateWindowMoveSequence(float destination);
    void stopAnimation();
    /// Goes on once no panel is on its way out, on show, or on its way back.
    static Wait slidesOver();

private:
    void onStart() override;
    void measureRows();
    Tween slide(double from, double to, float seconds);

    double orgPosition = 0;
    float m_MaxWindowSize = 0;
    int m_MaxWindowNum = 0;
    float m_ElementSize = 0;
    Tween m_WindowTweenSequence;
    Ref<VOSource> m_VOSource;
};

/// The coins of a level-up on their way to the balance.
class LevelUpCoinEffect : public CoinsEffect {
    Q_OBJECT

protected:
    void onStart() override;
    void OnFirstCoinComplete() override;
};
