#pragma once

#include "engine/Engine.h"

class Button;
class Label;

/// What the player won in a classic round. Its object has an animator, at the end of whose state "EndScreen" the prize
/// counts up.
class MultiplayerEndScreen : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(bool hasPrize READ hasPrize NOTIFY filled)

public:
    WIRED(Label*, m_BingoAmount);
    WIRED(Label*, m_BoxAmount);
    WIRED(Label*, m_PowerupAmount);
    WIRED_OPTIONAL(Label*, m_TextPrize);
    WIRED_OPTIONAL(Label*, m_TextPrize1);
    WIRED(Button*, m_CloseBtn);
    /// Where the coins fly.
    WIRED(QQuickItem*, m_CoinsLab);

    double CurrentAmount = 0;

    void Init(int bingos, int boxes, int powerups, double totalPrize, Action onClosed);
    void AnimatePrize(float duration);
    bool hasPrize() const { return m_TotalPrize > 0; }

signals:
    void filled();

private:
    void onCreate() override;
    void onEnable() override;
    void showAmount(double amount);

    double m_TotalPrize = 0;
    /// The labels of the counts that are above zero.
    List<Ref<Label>> m_Earners;
    Action OnClosed;
    Tween m_LabelTween;
};
