/*
 * Presents the collected amount, adds the loyalty share to it and then flies the coins while the
 * text counts down to zero. `SetValue` must run before `onStart`, which decides by the extra
 * amount whether to wait for the text's shine. Both counts begin at `currentAmount` and write each
 * step back to it, so the countdown goes on from the raised total. Two events report the first
 * coin's landing and the end, after which the effect removes itself.
 */
#include "economy/hourly/HourlyCoinEffect.h"

#include "backend/SocialImpl.h"
#include "core/audio/VOSource.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/scene/TransformUtils.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Label.h"

namespace HourlyBonus {

REGISTER_QML_TYPE(HourlyBonusAmountTextPresenter)
REGISTER_QML_TYPE(HourlyBonusAmountTextEffect)
REGISTER_QML_TYPE(HourlyCoinEffect)

void HourlyBonusAmountTextPresenter::onCreate()
{
    if (!m_Text)
        m_Text = require<Label>();
}

void HourlyBonusAmountTextPresenter::SetValue(const QString& text)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    m_Text->setText(isNumber ? Utils::FormatBalance(number) : text);
}

void HourlyCoinEffect::SetValue(double amount)
{
    currentAmount = hourlyAmount = amount;
    const ::LoyaltyVO* loyalty = SocialEngine::hasBackend() ? SocialEngine::backend().LoyaltyVO() : nullptr;
    // The bonus is a fraction of the amount: 0.2 on 1000 gives 200 extra. Without a backend or
    // loyalty record there is no extra, and the badge is skipped.
    extraAmount = loyalty ? loyalty->HourlyBonus() * amount : 0;
    showAmount(amount);
}

void HourlyCoinEffect::showAmount(double amount)
{
    // Fixed notation without decimals keeps large amounts out of exponent form and rounds the
    // fractions met while counting.
    m_Label->SetValue(QString::number(amount, 'f', 0));
}

void HourlyCoinEffect::onStart()
{
    if (extraAmount > 0 && m_CoinAmountText)
        startTask(shineThenFly());
    else
        startFlight();
}

Task HourlyCoinEffect::shineThenFly()
{
    co_await Wait::until([this] { return m_CoinAmountText->currentState() == k_ShineState; });
    // Holds the text in its shine for `animationInterval` before the flight is prepared.
    m_CoinAmountText->setPaused(true);
    co_await Wait::seconds(animationInterval);
    m_CoinAmountText->setPaused(false);
    startFlight();
}

Tween HourlyCoinEffect::countTo(double target, float duration)
{
    return Tween::value(this, currentAmount, target, duration, [this](double value) {
        currentAmount = value;
        showAmount(value);
    });
}

void HourlyCoinEffect::startFlight()
{
    prepareFlight();
    if (extraAmount > 0) {
        const auto showBadge = [this] { TransformUtils::Instantiate(m_LoyaltyExtraCoinEffect, m_EffectPositon); };
        // At the default interval of 0.5 the badge stands for 0.5 seconds, the count takes 1 and
        // another 0.5 passes, so the coins leave after 2 seconds.
        Tween::sequence(this)
            .appendCallback(showBadge)
            .appendInterval(animationInterval)
            .append(countTo(hourlyAmount + extraAmount, 1).ease(Ease::Linear))
            .appendInterval(animationInterval)
            .appendCallback([this] { Animate(); });
    } else {
        Animate();
    }
    callLater(0.3, [this] { m_MusicSource->PlayVO(m_FlyingCoinsSound, true, false); });
}

void HourlyCoinEffect::Animate()
{
    // Without coins `SomeTask` would never start, and it is what otherwise removes the effect.
    if (m_Amount <= 0)
        return destroyObject();
    for (int index = 0; index < m_Amount; ++index) {
        QQuickItem* coin = makeCoin(index);
        // One task serves the whole flight, since it counts the full amount down and destroys the
        // effect at its end.
        if (index == 0)
            startTask(SomeTask(coin, index));
        fly(coin, index);
    }
}

Task HourlyCoinEffect::SomeTask(Ref<QQuickItem>, int)
{
    // The countdown lasts one jump interval per coin, so ten coins at 0.1 take 1 second.
    co_await countTo(0, m_AnimInsertJumpTime * static_cast<float>(m_Amount)).ease(Ease::Linear).finished();
    if (m_CoinAmountText) {
        // The finish flag is raised only during the shine, and the end is told only once the
        // animator has entered the finish state. The animator must reach both states for the
        // effect to end.
        co_await Wait::until([this] { return m_CoinAmountText->currentState() == k_ShineState; });
        m_CoinAmountText->setFlag(k_FinishAnimStateAndBool, true);
        co_await Wait::until([this] { return m_CoinAmountText->currentState() == k_FinishAnimStateAndBool; });
    }
    Events::instance().Raise(CoinsOnHourlyAnimationFinished());
    destroyObject();
}

void HourlyCoinEffect::OnFirstCoinComplete()
{
    Events::instance().Raise(CoinsOnHourlyAnimationStarted());
}

} // namespace HourlyBonus

#include "moc_HourlyCoinEffect.cpp"
