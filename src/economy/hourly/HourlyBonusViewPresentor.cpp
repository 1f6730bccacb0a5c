/*
 * Shows one face of the hourly widget at a time and marks the days of its cycle. A caller picks
 * the face with `SetState` or `ButtonState` and the day with `SetDayIndicatorsReady` or
 * `SetDayIndicatorsCollected`; the view stores both. Indicators find the view among their parents
 * as they are created and are shown at the stored day at once, so the day can be set before or
 * after they exist. The countdown runs apart from this, reading the time left from the backend
 * record.
 */
#include "economy/hourly/HourlyBonusViewPresentor.h"

#include "backend/SocialImpl.h"
#include "backend/records/GameVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/util/TimeUtils.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace HourlyBonus {

REGISTER_QML_TYPE(HourlyDayIndicatorViewPresenter)
REGISTER_QML_TYPE(HourlyDayArrowIndicatorViewPresenter)
REGISTER_QML_TYPE(WheelSpinViewPresentor)
REGISTER_QML_TYPE(WheelCollectViewPresentor)
REGISTER_QML_TYPE(WheelTimerViewPresentor)
REGISTER_QML_TYPE(HourlyBonusViewPresentor)

namespace {

QString nameOf(eIndicatorType state)
{
    switch (state) {
    case eIndicatorType::Off: return "Off";
    case eIndicatorType::Ready: return "Ready";
    case eIndicatorType::On: return "On";
    }
    return {};
}

} // namespace

void HourlyDayIndicatorViewPresenter::onCreate()
{
    // An indicator without a view above it is never registered, so day changes don't reach it.
    if (auto* view = findInParents<HourlyBonusViewPresentor>())
        view->addDayIndicator(this);
}

void HourlyDayIndicatorViewPresenter::SetState(eIndicatorType state)
{
    show(state);
}

void HourlyDayIndicatorViewPresenter::show(eIndicatorType state)
{
    const QString wanted = nameOf(state);
    // Every direct child with another name is switched off, so a decoration placed beside the
    // three state pictures would vanish too.
    for (QQuickItem* child : Scene::children(item()))
        Scene::setActive(child, child->objectName() == wanted);
}

void HourlyDayArrowIndicatorViewPresenter::SetState(eIndicatorType state)
{
    // With day 3 ready, the arrows of days 1 to 3 all show "Ready" and that of day 4 shows "Off".
    show(state == eIndicatorType::On ? eIndicatorType::Ready : state);
}

void WheelButton::SetState(int state)
{
    setActive(state != 0);
}

void WheelCollectViewPresentor::Animate(bool animate)
{
    if (m_Animator)
        m_Animator->setEnabled(animate);
}

void WheelTimerViewPresentor::SetState(int state)
{
    // Whatever else hangs under the label's parent appears and disappears with the label.
    Scene::setActive(timer->parentItem(), state != 0);
}

void WheelTimerViewPresentor::onCreate()
{
    Events::instance().AddListener<CoinsOnHourlyAnimationFinished>(this, [] { QA::Log("waiting"); });
}

void WheelTimerViewPresentor::onEnable()
{
    // Written at once, or the old time would stay on show until the next full second.
    refresh();
}

void WheelTimerViewPresentor::onFrame()
{
    m_Interval += Time::delta();
    if (m_Interval < 1)
        return;
    // Taking off one second instead of clearing keeps the remainder, so 1.02 leaves 0.02 and the
    // beat doesn't drift. After a frame of 3.5 seconds the next frames refresh one after another
    // until the rest is used up.
    m_Interval -= 1;
    refresh();
}

void WheelTimerViewPresentor::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void WheelTimerViewPresentor::refresh()
{
    // Without a backend the label keeps the text it has.
    if (SocialEngine::hasBackend())
        timer->setText(TimeUtils::FormatTimeToHms(SocialEngine::backend().GameVO()->TimeTillHourlyCollect()));
}

void HourlyBonusViewPresentor::onCreate()
{
    turnForEver(m_Wheel);
    if (m_WheelSpin)
        turnForEver(m_WheelSpin);
}

void HourlyBonusViewPresentor::turnForEver(QQuickItem* icon)
{
    // Clockwise on screen, each loop going on from where the last one ended.
    Tween::rotate(icon, Transform(icon).rotation() - 360, 8).ease(Ease::Linear).loops(Tween::k_Forever);
}

void HourlyBonusViewPresentor::addDayIndicator(HourlyDayIndicatorViewPresenter* indicator)
{
    // Kept for later changes of the day, then shown now, because the current day may have been set
    // before this indicator existed.
    m_DayIndicators.push_back(indicator);
    showDay(indicator);
}

void HourlyBonusViewPresentor::showDay(HourlyDayIndicatorViewPresenter* indicator) const
{
    if (!m_Day)
        return;
    const auto [dayNumber, ready] = *m_Day;
    const int day = indicator->m_DayNumber;
    // With day 3 collected, days 1 to 3 are on and day 4 is off. With day 3 ready, days 1 and 2
    // are on, 3 is ready and 4 is off.
    if (!ready)
        indicator->SetState(day <= dayNumber ? eIndicatorType::On : eIndicatorType::Off);
    else
        indicator->SetState(day < dayNumber    ? eIndicatorType::On
                            : day == dayNumber ? eIndicatorType::Ready
                                               : eIndicatorType::Off);
}

void HourlyBonusViewPresentor::ButtonState(eHourlyButtonState state)
{
    switch (state) {
    case eHourlyButtonState::Spin:
    case eHourlyButtonState::Collect: {
        // Both states hide the countdown and the day indicators, and differ only in which button
        // is left.
        const bool spins = state == eHourlyButtonState::Spin;
        m_SpinButton->SetState(spins ? 1 : 0);
        m_TimerButton->SetState(0);
        m_CollectButton->SetState(spins ? 0 : 1);
        Scene::setActive(m_DayIndicatorParent, false);
        break;
    }
    case eHourlyButtonState::Timer:
        m_SpinButton->SetState(0);
        m_CollectButton->SetState(0);
        m_TimerButton->SetState(1);
        Scene::setActive(m_DayIndicatorParent, true);
        break;
    // Nothing on screen changes, but the state is still recorded below, so the next `SetState`
    // with another value takes effect.
    case eHourlyButtonState::Default: break;
    }
    m_CurrentButtonState = state;
}

void HourlyBonusViewPresentor::SetState(eHourlyButtonState state)
{
    // The view begins in `Default`, so a first call with any other state is applied. `ButtonState`
    // applies a state even when it is the current one.
    if (state != m_CurrentButtonState)
        ButtonState(state);
}

void HourlyBonusViewPresentor::SetDayIndicatorsReady(int dayNumber)
{
    // Set before the loop because `showDay` reads it, and kept for indicators that come later.
    m_Day = {dayNumber, true};
    for (const auto& indicator : m_DayIndicators)
        showDay(indicator);
}

void HourlyBonusViewPresentor::SetDayIndicatorsCollected(int dayNumber)
{
    m_Day = {dayNumber, false};
    for (const auto& indicator : m_DayIndicators)
        showDay(indicator);
}

void HourlyBonusViewPresentor::SetPaidWheelOffered(bool offered)
{
    if (m_PaidWheelButton)
        Scene::setActive(m_PaidWheelButton, offered);
}

} // namespace HourlyBonus

#include "moc_HourlyBonusViewPresentor.cpp"
