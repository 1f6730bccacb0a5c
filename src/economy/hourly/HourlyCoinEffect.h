// What the player sees on collecting the hourly bonus: the amount, the loyalty share growing on it, and the coins.
#pragma once

#include "ui/effects/CoinsEffect.h"

class Animator;
class Label;

namespace HourlyBonus {

/// The amount of the hourly effect, as a balance.
class HourlyBonusAmountTextPresenter : public Behaviour {
    Q_OBJECT

public:
    /// Unset, the label of this object.
    WIRED_OPTIONAL(Label*, m_Text);

    /// A number is shown as a balance, anything else as it is.
    void SetValue(const QString& text);

private:
    void onCreate() override;
};

/// A mark for the amount's template. It does nothing.
class HourlyBonusAmountTextEffect : public Behaviour {
    Q_OBJECT
};

/// "effect_hourly_coins": shows the collected amount, lets the loyalty share count on top of it, flies the coins to
/// the balance while the amount counts down to zero, and tells when the first coin lands and when it is over.
class HourlyCoinEffect : public CoinsEffect {
    Q_OBJECT

public:
    static constexpr const char* k_FinishAnimStateAndBool = "Finish";
    static constexpr const char* k_ShineState = "Text Shine";

    /// With the states "Text Shine" and "Finish" and the flag "Finish". Without one the coins leave at once.
    WIRED_OPTIONAL(Animator*, m_CoinAmountText);
    WIRED(HourlyBonusAmountTextPresenter*, m_Label);
    WIRED(Template, m_LoyaltyExtraCoinEffect);
    WIRED_AS(QQuickItem*, m_EffectPositon, m_effectPositon);
    WIRED(float, animationInterval) = 0.5f;

    /// Before the effect starts.
    void SetValue(double amount);

    double HourlyAmount() const { return hourlyAmount; }
    double ExtraAmount() const { return extraAmount; }
    double CurrentAmount() const { return currentAmount; }

protected:
    void onStart() override;
    void OnFirstCoinComplete() override;
    /// Counts the amount down, waits for the text's last animation, and removes the effect.
    Task SomeTask(Ref<QQuickItem> coin, int index) override;
    /// Every coin in the same frame.
    void Animate() override;

private:
    Task shineThenFly();
    void startFlight();
    void showAmount(double amount);
    Tween countTo(double target, float duration);

    double hourlyAmount = 0;
    double extraAmount = 0;
    double currentAmount = 0;
};

} // namespace HourlyBonus
