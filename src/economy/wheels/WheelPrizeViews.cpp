/*
 * Plays the prize screen as a chain in which the end of one animation starts the next step, with
 * the coin effect in the middle of it. Enabling the presenter starts a timed task that shows the
 * cloth; the cloth's finish adds the effect, which answers through the CoinsOnWheelPrizeStarted
 * event and not by a direct call. That event shows the coin stack, whose finish brings the amount,
 * whose finish brings the collect button. Disabling hides all four again, so that the chain can be
 * replayed.
 */
#include "economy/wheels/WheelPrizeViews.h"

#include "core/events/EconomyEvents.h"
#include "engine/widgets/Controls.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/AnimationEvent.h"

#include <QQuickItem>

namespace HourlyBonus {

REGISTER_QML_TYPE(WheelPrizeViewPresenter)
REGISTER_QML_TYPE(MultipleCoinsWheelPrizeEffect)

namespace {

AnimationEvent* relayIn(QQuickItem* item)
{
    return Scene::findInChildren<AnimationEvent>(item, Scene::Search::WithInactive);
}

} // namespace

void WheelPrizeViewPresenter::onCreate()
{
    // An object without a relay is skipped, and the chain then ends at that object, because
    // nothing else calls the step after it.
    const auto link = [this](QQuickItem* object, void (WheelPrizeViewPresenter::*step)()) {
        if (AnimationEvent* relay = relayIn(object))
            relay->AnimationFinish.add(this, step);
    };
    link(m_ClothObject, &WheelPrizeViewPresenter::ShowPrizeCoinStack);
    link(m_CoinsObject, &WheelPrizeViewPresenter::ShowAmountText);
    link(m_WinText, &WheelPrizeViewPresenter::ShowCollectButton);
    hideAll();
    Events::instance().AddListener<CoinsOnWheelPrizeStarted>(this, [this] {
        if (!CoinStackAppear.empty())
            CoinStackAppear();
        Scene::setActive(m_CoinsObject, true);
    });
}

void WheelPrizeViewPresenter::hideAll()
{
    for (QQuickItem* object : {m_ClothObject.get(), m_CoinsObject.get(), m_WinText.get(), m_CollectButton->item()})
        Scene::setActive(object, false);
    m_CollectButton->interactable = false;
}

void WheelPrizeViewPresenter::onEnable()
{
    startTask(appear());
}

Task WheelPrizeViewPresenter::appear()
{
    co_await Wait::seconds(1);
    if (!TurnLightsOn.empty())
        TurnLightsOn();
    Scene::setActive(m_ClothObject, true);
    if (!PrizeAppears.empty())
        PrizeAppears();
}

void WheelPrizeViewPresenter::ShowPrizeCoinStack()
{
    EffectManager::getInstance()->Add("effect_coins_multiple", eEffectLayer::PopupEffect);
}

void WheelPrizeViewPresenter::ShowAmountText()
{
    startTask([this]() -> Task {
        co_await Wait::seconds(0.2);
        Scene::setActive(m_WinText, true);
    });
}

void WheelPrizeViewPresenter::ShowCollectButton()
{
    Group* button = m_CollectButton.get();
    button->setAlpha(0);
    Scene::setActive(button->item(), true);
    // The button shows during the one-second fade but becomes interactable only when the fade
    // completes.
    Tween::value(button, 0, 1, 1, [button](double alpha) {
        button->setAlpha(static_cast<float>(alpha));
    }).onComplete(button, [button] { button->interactable = true; });
}

void WheelPrizeViewPresenter::onDisable()
{
    hideAll();
}

void WheelPrizeViewPresenter::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void MultipleCoinsWheelPrizeEffect::onStart()
{
    startTask(showCoins());
}

Task MultipleCoinsWheelPrizeEffect::showCoins()
{
    co_await Wait::endOfFrame();
    for (QQuickItem* coin : Scene::children(item()))
        Scene::setActive(coin, true);
    m_Shown = true;
}

void MultipleCoinsWheelPrizeEffect::onFrame()
{
    // An empty child list counts as finished only once showCoins has run. Land removes coins one
    // at a time, and the effect goes in the first frame that finds none left.
    if (m_Shown && Scene::children(item()).empty())
        destroyObject();
}

void MultipleCoinsWheelPrizeEffect::OnCoinArrive()
{
    Events::instance().Raise(CoinsOnWheelPrizeStarted());
}

void MultipleCoinsWheelPrizeEffect::Land(QQuickItem* coin)
{
    Scene::destroy(coin);
}

} // namespace HourlyBonus

#include "moc_WheelPrizeViews.cpp"
