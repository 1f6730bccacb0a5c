/*
 * Presents the stages around the prize wheels and the prompts that stand on them. For the paid
 * wheel, Init chooses between the buy prompt and the countdown and fills in their texts, while
 * Show opens the curtains and then starts the lights through a chain of tween completions.
 * Disabling a stage puts its starting look back, so that Show can play again. The glow on the
 * inner wedges runs apart from this on its own repeating timer, and the promotion popup takes its
 * product from the backend and hands it to the shop.
 */
#include "economy/wheels/WheelScreens.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "core/diagnostics/QA.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/TimeUtils.h"
#include "core/util/Utils.h"
#include "economy/offers/WheelVO.h"
#include "economy/shop/Shop.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QQuickItem>

REGISTER_QML_TYPE(WheelScreenViewPresenter)
REGISTER_QML_TYPE(PaidWheelScreenViewPresenter)
REGISTER_QML_TYPE(PaidWheelPrompt)
REGISTER_QML_TYPE(PaidWheelTimerPrompt)
REGISTER_QML_TYPE(BlackInner)
REGISTER_QML_TYPE(PaidWedgeWheelInner)
REGISTER_QML_TYPE(PromotionWheel)

namespace {

/// A group's alpha is its object's opacity.
Tween fadeGroup(Group* group, float alpha, float duration)
{
    return Tween::fade(group->item(), alpha, duration);
}

void fadeAll(const List<Ref<Group>>& groups, float alpha)
{
    for (const auto& group : groups)
        group->setAlpha(alpha);
}

} // namespace

void WheelScreenViewPresenter::onStart()
{
    hideDecorations();
}

void WheelScreenViewPresenter::onDisable()
{
    // Show fades from the current alpha up to 1, so the decorations must be back at 0 before the
    // stage is shown again.
    hideDecorations();
}

void WheelScreenViewPresenter::hideDecorations()
{
    fadeAll(m_OtherObjects, 0);
}

void WheelScreenViewPresenter::Show()
{
    TurnLightsOn();
    for (const auto& decoration : m_OtherObjects)
        fadeGroup(decoration, 1, 2);
}

void WheelScreenViewPresenter::TurnOffLights(const Action& done)
{
    done();
}

void WheelScreenViewPresenter::SetPriceText(const QString&, bool) {}

void PaidWheelPrompt::onCreate()
{
    // OnClick is looked up at the moment of the click, so it may be set or replaced at any time
    // after creation, and a click without one does nothing.
    m_BuyPriceButton->onClick.add(this, [this] {
        if (OnClick)
            OnClick();
    });
}

void PaidWheelPrompt::SetPromptBonus(qint64 value)
{
    if (m_BonusText)
        m_BonusText->setText(Utils::FormatNumber(static_cast<double>(value)));
}

void PaidWheelPrompt::SetBuyPrice(bool bought, const QString& price)
{
    if (m_BuyPriceText)
        m_BuyPriceText->setText(bought ? Localization::Localize("click_to_spin") : price);
}

// Shows the full time at once, then updates the text once for each whole second that passes. With
// 3 seconds the text goes 3, 2, 1, 0, and OnComplete runs at 4, so the zero stays readable for the
// extra second.
void PaidWheelTimerPrompt::SetTimer(int seconds)
{
    duration = seconds;
    // The last second shown lives on the heap so that it lasts from one update to the next, and
    // each call of SetTimer begins with a counter of its own.
    auto lastTick = std::make_shared<int>(0);
    Countdown(0);
    m_Timer = Timer::start(this, {.duration = seconds + 1.0,
                                  .onComplete =
                                      [this] {
                                          if (OnComplete)
                                              OnComplete();
                                      },
                                  .onUpdate =
                                      [this, lastTick](float elapsed) {
                                          const int whole = static_cast<int>(elapsed);
                                          // Updates come far more often than seconds change; at
                                          // 1.2 and 1.7 elapsed the whole part is 1 both times,
                                          // and only the first of them sets the text. After a long
                                          // gap the text jumps straight to the latest second.
                                          if (whole > *lastTick) {
                                              *lastTick = whole;
                                              Countdown(static_cast<float>(whole));
                                          }
                                      },
                                  .realTime = true});
}

void PaidWheelTimerPrompt::Countdown(float elapsed)
{
    // The clamp keeps the text at zero when the elapsed time passes the duration.
    m_TimerText->setText(TimeUtils::FormatTimeToHms(std::max(0.0, duration - elapsed)));
}

void PaidWheelTimerPrompt::SetWedge(qint64 value)
{
    m_WedgeText->setText(Utils::FormatNumber(static_cast<double>(value)));
}

void PaidWheelTimerPrompt::onDestroy()
{
    m_Timer.cancel();
}

void BlackInner::onCreate()
{
    // The child count only bounds the numbers tried; the wedges are found by name, from "Inner
    // (0)" upwards, whatever their order among the children.
    const List<QQuickItem*> children = Scene::children(item());
    for (int i = 0; i < children.count(); ++i) {
        QQuickItem* inner = Scene::findChild(item(), QString("Inner (%1)").arg(i));
        if (!inner)
            continue;
        m_InnerList.push_back(inner);
        QQuickItem* glow = Scene::findChild(inner, "EffectImage");
        // Both lists grow together, with a null entry for a wedge that has no glow, so that one
        // slice number indexes both. Step relies on this and checks for the null.
        m_EffectList.push_back(glow ? Scene::find<Image>(glow) : nullptr);
    }
}

List<int> BlackInner::shown() const
{
    // The server may name a wedge that this ring does not have.
    List<int> slices;
    for (const int slice : showIndexList) {
        if (slice >= 0 && slice < m_InnerList.count())
            slices.push_back(slice);
    }
    return slices;
}

void BlackInner::SetInnerAngle(const List<int>& indexes)
{
    showIndexList = indexes;
    for (const int slice : shown())
        Scene::setActive(m_InnerList[slice], true);
    // Without the cancel, a second call would leave two timers stepping the same index and the
    // glow would run at double speed. The index is kept, so the glow goes on from the frame it had
    // reached.
    m_Timer.cancel();
    m_Timer = Timer::every(this, 0.1, [this] { Step(); });
}

// Turns a counter into a back-and-forth run in which neither end frame is shown twice in a row.
// With 4 frames the index goes 0, 1, 2, 3, 5, 6 and the frames shown are 0, 1, 2, 3, 2, 1, then 0
// again.
void BlackInner::Step()
{
    const int frames = m_EffectSprites.count();
    if (frames == 0)
        return;
    // With 4 frames, index 7 would map to frame 0, which is also where the next run begins, so it
    // wraps here instead.
    if (index >= 2 * frames - 1)
        index = 0;
    const int frame = index < frames ? index : 2 * frames - 1 - index;
    for (const int slice : shown()) {
        if (const auto& glow = m_EffectList[slice])
            glow->setSprite(m_EffectSprites[frame]);
    }
    index += 1;
    // Index 4 of 4 frames would map back to frame 3, which has just been shown, so it is passed
    // over.
    if (index == frames)
        index = frames + 1;
}

void BlackInner::onDestroy()
{
    m_Timer.cancel();
}

void PaidWheelScreenViewPresenter::onCreate()
{
    Scene::setActive(m_CloseButton, false);
}

void PaidWheelScreenViewPresenter::onStart()
{
    reset();
}

void PaidWheelScreenViewPresenter::onDisable()
{
    // Undoes what Show and SetPriceText did: the close button is hidden, and the curtains return
    // to their closed places and lose the dark tint they got once open.
    Scene::setActive(m_CloseButton, false);
    Transform(m_CurtainLeft).setLocalPosition(Vec2(-414, 0));
    Transform(m_CurtainRight).setLocalPosition(Vec2(414, 0));
    for (QQuickItem* curtain : {m_CurtainLeft.get(), m_CurtainRight.get()}) {
        if (auto* image = Scene::find<Image>(curtain))
            image->setColor(Qt::white);
    }
    reset();
}

// The dark state from which lightUp starts. The flow lights go back to the centre because their
// endless tweens leave them at some point along the way.
void PaidWheelScreenViewPresenter::reset()
{
    m_BackgroundLights->setAlpha(0);
    hideDecorations();
    for (const auto& star : m_Stars) {
        star->setAlpha(0);
        Transform(star->item()).setRotation(0);
    }
    fadeAll(m_Spotlights, 0);
    for (const auto* lights : {&m_CeilingLightsLeft, &m_CeilingLightsRight, &m_StageLightsLeft, &m_StageLightsRight})
        fadeAll(*lights, 0);
    for (const auto& flow : m_FlowLights)
        Transform(flow).setLocalPosition(Vec2(0, 0));
}

// Expects that product may be null: the price is then empty, there is no wait, and the method ends
// before the wheel's own details are filled in.
void PaidWheelScreenViewPresenter::Init(const std::shared_ptr<ProductVO>& product, bool bought)
{
    const QString price = product ? product->PriceWithCurrencyString : QString();
    if (bought) {
        SetPriceText({}, true);
        Scene::setActive(m_PaidWheelPrompt->item(), true);
        Scene::setActive(m_PaidWheelTimerPrompt->item(), false);
    } else {
        SetPriceText(price, false);
        // A positive difference means that the purchase opens later than the server's present
        // time. A wait of 90 shows the countdown, locks the spin button and unlocks it when the
        // timer completes, after 91 seconds.
        const double wait = product ? product->StartPurchaseTime - Storage::GetInstance().ServerTime : 0;
        const bool waits = wait > 0;
        Scene::setActive(m_PaidWheelPrompt->item(), !waits);
        Scene::setActive(m_PaidWheelTimerPrompt->item(), waits);
        if (waits) {
            m_SpinButton->setInteractable(false);
            m_PaidWheelTimerPrompt->SetTimer(static_cast<int>(wait));
            m_PaidWheelTimerPrompt->OnComplete = [this] {
                Scene::setActive(m_PaidWheelPrompt->item(), true);
                Scene::setActive(m_PaidWheelTimerPrompt->item(), false);
                m_SpinButton->setInteractable(true);
            };
        }
    }
    m_PaidWheelPrompt->SetBuyPrice(bought, price);

    const auto wheel = product ? product->GetItemWheel() : nullptr;
    if (!wheel)
        return;
    if (m_TitleObj)
        Scene::setActive(m_TitleObj, wheel->GetIsBlackWedge());
    if (wheel->GetIsBlackWedge()) {
        const qint64 bonus = wheel->GetBlackWedgeMaxValue();
        m_PaidWheelPrompt->SetPromptBonus(bonus);
        m_PaidWheelTimerPrompt->SetWedge(bonus);
        return;
    }
    // A wheel without black wedges uses neither prompt, so this overrides the choice made above.
    Scene::setActive(m_PaidWheelPrompt->item(), false);
    Scene::setActive(m_PaidWheelTimerPrompt->item(), false);
}

void PaidWheelScreenViewPresenter::SetPriceText(const QString& price, bool bought)
{
    if (bought) {
        m_Price->setText(Localization::Localize("click_to_spin"));
        return;
    }
    // Only an unbought wheel gets its close button here; a bought one returns earlier and leaves
    // the button as it was.
    Scene::setActive(m_CloseButton, true);
    m_Price->setText(price);
}

void PaidWheelScreenViewPresenter::ResetSpinButton()
{
    m_ButtonTween.kill();
}

void PaidWheelScreenViewPresenter::Show()
{
    const auto open = [this](QQuickItem* curtain, float x) {
        Tween::moveLocal(curtain, Vec2(x, Transform(curtain).localPosition().y()), 1)
            .ease(Ease::Linear)
            .onComplete(curtain, [curtain] {
                // The tint is about 70 of 255 in each channel, and is applied only when the
                // curtain has reached its open place.
                if (auto* image = Scene::find<Image>(curtain))
                    image->setColor(QColor::fromRgbF(0.2745f, 0.2745f, 0.2745f, 1));
            });
    };
    open(m_CurtainLeft, m_LeftCurtainPosition);
    open(m_CurtainRight, m_RightCurtainPosition);
    if (!TurnLightsOn.empty())
        TurnLightsOn();
    // The half-second delay and the one-second fade bring lightUp in about 1.5 seconds after Show,
    // when the one-second curtain move is over.
    fadeGroup(m_BackgroundLights, 1, 1).ease(Ease::InBounce).delay(0.5f).onComplete(this, [this] { lightUp(); });
}

void PaidWheelScreenViewPresenter::lightUp()
{
    for (const auto& decoration : m_OtherObjects)
        fadeGroup(decoration, 1, 2);
    fadeGroup(m_LightsOnFrame, 0, 0.5f).ease(Ease::InBounce).loops(Tween::k_Forever);
    Tween::rotate(m_Halo, 360, 3).ease(Ease::Linear).loops(Tween::k_Forever, Tween::Loop::Yoyo);
    for (const auto& spotlight : m_Spotlights) {
        Group* light = spotlight.get();
        fadeGroup(light, 1, 2).onComplete(light, [light] {
            // The sway waits for the fade-in to end, and the flicker for the sway to start, so
            // that two tweens do not pull the same spotlight's opacity in different directions.
            Tween::rotate(light->item(), -26, 1)
                .ease(Ease::OutQuint)
                .loops(Tween::k_Forever, Tween::Loop::Yoyo)
                .onStart(light, [light] { fadeGroup(light, 0.95f, 0.1f).loops(Tween::k_Forever, Tween::Loop::Yoyo); });
        });
    }
    for (const auto& star : m_Stars) {
        // Random durations keep the stars from twinkling in step.
        fadeGroup(star, 1, Random::range(0.5f, 2.0f)).loops(Tween::k_Forever, Tween::Loop::Yoyo);
        Tween::rotate(star->item(), 360, Random::range(1.0f, 2.0f))
            .ease(Ease::OutQuint)
            .loops(Tween::k_Forever, Tween::Loop::Yoyo);
    }
    for (int i = 0; i < m_FlowLights.count(); ++i) {
        QQuickItem* flow = m_FlowLights[i];
        // Neighbours run in opposite directions: lights 0 and 2 go to 580, light 1 goes to -580.
        // Without Yoyo each run starts over instead of turning back.
        Tween::moveLocal(flow, Vec2(i % 2 == 0 ? 580 : -580, Transform(flow).localPosition().y()), 2)
            .loops(Tween::k_Forever);
    }
    for (const auto* lights : {&m_CeilingLightsRight, &m_CeilingLightsLeft, &m_StageLightsLeft, &m_StageLightsRight})
        startTask(switchOn(*lights));
    if (!ElementsAppear.empty())
        ElementsAppear();
}

// Lights one row in turn, the first light after 0.5 seconds, the third after 1.5. The four rows
// run as separate tasks, side by side. The list is taken by value so that the coroutine owns what
// it walks through across its waits.
Task PaidWheelScreenViewPresenter::switchOn(List<Ref<Group>> lights)
{
    for (const auto& light : lights) {
        co_await Wait::seconds(0.5);
        // Checked after the wait, since the light may have gone in the meantime.
        if (light)
            fadeGroup(light, 1, 0.2f).ease(Ease::Linear);
    }
}

void PromotionWheel::onStart()
{
    m_Wheel = SocialEngine::backend().GetWheelVo();
    // Without a wheel there is nothing to offer and the popup closes itself. A wheel without an
    // open product keeps the popup up, but OnClick will then only close it.
    if (!m_Wheel)
        return ClosePopup();
    m_Product = m_Wheel->GetOpenProduct();
    if (m_Product)
        m_Price->setText(m_Product->PriceWithCurrencyString);
}

void PromotionWheel::OnClick()
{
    BasicPopup::ClosePopup();
    if (!m_Product)
        return;
    SocialEngine::backend().Shop->Buy(m_Product, eBuyInitiator::Promotion);
    QA::Log("buy wheel storeID: " + m_Product->StoreID);
}

#include "moc_WheelScreens.cpp"
