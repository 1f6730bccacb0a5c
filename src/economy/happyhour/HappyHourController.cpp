/*
 * Keeps a gauge in step with the bet while a happy hour runs on the current machine. The login
 * answer supplies the time window, the minimum bet and the machines, and decides whether the
 * object stays. Each frame then checks the clock against the window and destroys the object once
 * outside it. Bet changes read that result before they animate, while round answers may change the
 * minimum and show a bonus badge of their own.
 */
#include "economy/happyhour/HappyHourController.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/audio/VOSource.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/MachineEvents.h"
#include "core/root/SocialEngine.h"
#include "core/scene/TransformUtils.h"
#include "core/util/DateText.h"
#include "core/util/Utils.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/CoinsEffect.h"
#include "ui/effects/EffectManager.h"

#include <QQuickItem>

REGISTER_QML_TYPE(HappyHourController)

namespace {

// Text that cannot be parsed gives an invalid date. Qt orders that before any valid one, so an
// unreadable end time makes the window count as over.
QDateTime dateOf(const Value& value)
{
    return DateText::parseUtc(value.text()).value_or(QDateTime());
}

/// A group's alpha is its object's opacity.
Tween fade(Group* group, float alpha, float duration)
{
    return Tween::fade(group->item(), alpha, duration);
}

} // namespace

void HappyHourController::onStart()
{
    vo = find<VOSource>();
    Events::instance().AddListener(this, &HappyHourController::onServerLogin);
    Events::instance().AddListener(this, &HappyHourController::onRoundOver);
    Events::instance().AddListener(this, &HappyHourController::onBetChange);
    // Both ends lie a day back, so the window cannot count as active before a login brings real
    // times.
    startTime = endTime = Time::utcNow().addDays(-1);
}

void HappyHourController::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void HappyHourController::onServerLogin(const ServerLoginEvent& event)
{
    const Dict& table = event.param;
    // A login without these keys leaves earlier settings as they are. If no earlier login matched
    // the machine either, the object is destroyed below.
    if (table.contains("happy_hour_start_time")) {
        startTime = dateOf(table.get("happy_hour_start_time"));
        endTime = dateOf(table.get("happy_hour_end_time"));
        minBet = table.get("happy_hour_min_bet").toLong();
        machineIDs.clear();
        for (const Value& id : table.get("happy_hour_machines").tryArray().value_or(Array()))
            machineIDs.push_back(id.toInt());
        const int machine = SocialEngine::hasBackend() ? SocialEngine::backend().MachineID : 0;
        // Once matched, the machine stays matched: a later login with another list does not undo
        // it.
        isCurrentMachine = isCurrentMachine || machineIDs.contains(machine);
    }
    if (!isCurrentMachine)
        destroyObject();
}

void HappyHourController::onFrame()
{
    // Before a login has matched the machine, the window is still the past one from onStart, and
    // going on would destroy the object too early.
    if (!isCurrentMachine)
        return;
    const QDateTime now = Time::utcNow();
    // Both ends belong to the happy hour.
    isActive = startTime <= now && now <= endTime;
    if (!isActive)
        destroyObject();
}

void HappyHourController::onRoundOver(const ServerRoundOverResponseEvent& event)
{
    const Dict& table = event.param;
    // A new minimum takes effect at the next bet change; the gauge is not redrawn here.
    if (table.contains("happy_hour_min_bet"))
        minBet = table.get("happy_hour_min_bet").toLong();
    // A round that pays no happy-hour bonus shows none, whatever an earlier round paid.
    bonus = table.contains("happy_hour_bonus") ? table.get("happy_hour_bonus").toLong() : 0;
    if (bonus > 0)
        showBonus();
}

void HappyHourController::showBonus()
{
    // The badge is placed at a tagged item of the scene; where there is none, the bonus is not
    // shown.
    QQuickItem* spawn = Scene::findByTag(k_HappyHourBonusSpawnPosition);
    if (!spawn)
        return;
    QQuickItem* badge = TransformUtils::InstantiateUIElement(bonusTemplate, spawn);
    if (auto* label = Scene::findInChildren<Label>(badge, Scene::Search::WithInactive))
        label->setText(k_CoinSpriteKey + Utils::FormatNumber(static_cast<double>(bonus)));
    // Starts from nothing so that the bounce below has a size to grow from.
    Transform(badge).setScale(0);
    Group* group = Scene::find<Group>(badge);
    Tween::sequence(this)
        .append(Tween::scale(badge, 1, 0.5f).ease(Ease::OutBounce))
        .join(group ? fade(group, 1, 0.2f) : Tween())
        .appendCallback([this, spawn = Ref<QQuickItem>(spawn)] {
            if (vo)
                vo->PlayVO(bonusClip, false);
            QQuickItem* effect =
                EffectManager::getInstance()->Add("effect_start_end_coins", eEffectLayer::NormalEffect);
            auto* coins = effect ? Scene::findInChildren<SimpleCoinsEffect>(effect) : nullptr;
            QQuickItem* balance = Scene::findByTag(k_CoinBalance);
            if (coins && spawn && balance)
                coins->Init(Transform(spawn).position(), Transform(balance).position(), 1);
        });
}

// The fill is the bet's position among the bet steps divided by the position of the first step
// that reaches the minimum. With steps 10, 20, 50, 100 and a minimum of 50, a bet of 20 gives 1/2
// and a bet of 100 gives 3/2, capped at 1.
void HappyHourController::onBetChange(const GBBetChangeEvent& event)
{
    const double bet = event.param.get("bet").toDouble();
    const SocialUserVO* user = SocialEngine::hasBackend() ? SocialEngine::backend().GetUserVO() : nullptr;
    const List<double> steps = user ? const_cast<SocialUserVO*>(user)->BetStepValuesList() : List<double>();
    const auto at = std::ranges::find(steps, bet);
    const auto reaching =
        std::ranges::find_if(steps, [this](double step) { return step >= static_cast<double>(minBet); });
    const int i = static_cast<int>(at - steps.begin());
    // When no step reaches the minimum, the divisor is set past the end so the gauge cannot fill:
    // with four steps it is 6, and the highest bet gives 3/6. Without a user the list is empty and
    // the fill is 0/2.
    const int j = reaching == steps.end() ? steps.count() + 2 : static_cast<int>(reaching - steps.begin());
    // The first step may already reach the minimum: the gauge is then full from the start.
    m_Fill = j == 0 ? 1 : std::min(static_cast<float>(i) / static_cast<float>(j), 1.0f);
    // The fill is stored before this check, so Fill() follows the bet even while nothing is
    // animated.
    if (!isActive)
        return;

    // Ends the previous run first, so that two sequences do not drive the same arrow and mask when
    // bets change quickly.
    sq.complete();
    // Copied because another bet change may alter m_Fill before the later steps run, and they must
    // match this bet.
    const float fill = m_Fill;
    sq = Tween::sequence(this)
             .append(fade(parentArrow, 1, 0.3f))
             .join(Tween::rotate(parentArrow->item(), 0, 0.3f).ease(Ease::OutBounce))
             .append(Tween::value(this, mask->width(), fill * k_FullWidth, 0.5f,
                                  [target = Ref<QQuickItem>(mask.get())](double width) {
                                      if (target)
                                          target->setSize({width, k_Height});
                                  }))
             .appendCallback([this, fill] {
                 // A part-filled gauge makes sure the lights are off; a full one starts them, and
                 // the wait that follows grows from 0.3 s to 1.8 s to leave them time.
                 if (fill < 1) {
                     for (QQuickItem* part : {leftWing.get(), rightWing.get(), lightBG.get()})
                         Scene::setActive(part, false);
                 } else {
                     lightUp();
                 }
             })
             .appendInterval(0.3f + (fill < 1 ? 0 : 1.5f))
             .appendCallback([this] {
                 // Hides the arrow and tilts it back so that the next run can swing it to 0 again.
                 // The mask keeps its width, and the next run fills on from there.
                 parentArrow->setAlpha(0);
                 Transform(parentArrow->item()).setRotation(-15);
                 for (QQuickItem* part : {leftWing.get(), rightWing.get(), lightBG.get()})
                     Scene::setActive(part, false);
             });
}

void HappyHourController::lightUp()
{
    if (vo) {
        // Cuts off a line still being spoken before the clip for reaching the bet.
        vo->Stop();
        vo->PlayVO(betClip, true);
    }
    Scene::setActive(leftWing, true);
    Scene::setActive(rightWing, true);
    Scene::setActive(lightBG, true);
    // Starting poses come before the tweens, which run from the current values. Without them a
    // second light-up would start from the finished pose and show no movement.
    Transform(leftWing).setRotation(45);
    Transform(leftWing).setScale(0.5f);
    Transform(rightWing).setRotation(-45);
    // A negative x scale mirrors the right wing, so its tween must end at -1 and not 1.
    Transform(rightWing).setScale(Vec2(-0.5f, 0.5f));
    Transform(lightBG).setScale(1);
    Tween::scale(lightBG, 1.05f, 0.5f).loops(3, Tween::Loop::Yoyo);
    Tween::scaleXY(leftWing, Vec2(1, 1), 0.5f).ease(Ease::OutBounce);
    Tween::rotate(leftWing, 0, 0.5f).ease(Ease::OutBounce);
    Tween::scaleXY(rightWing, Vec2(-1, 1), 0.5f).ease(Ease::OutBounce);
    Tween::rotate(rightWing, 0, 0.5f).ease(Ease::OutBounce);
}

#include "moc_HappyHourController.cpp"
