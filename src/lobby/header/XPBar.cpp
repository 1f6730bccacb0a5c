/*
 * Shows the player's progress through a level as a fraction, on an image or a slider, with a label
 * beside it. News of the player starts a run from the fraction on show to the new one; each step
 * writes the fraction to the widget, and the label is then made from what the widget reports. The
 * widget is thus the one holder of the shown value, and a subclass only says how to read and write
 * it.
 */
#include "lobby/header/XPBar.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/AccountEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(XPBar)
REGISTER_QML_TYPE(XPText)

namespace {

/// Nothing when no player is signed in.
double lengthOfLevel()
{
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    return player ? player->NextLvlExpReq() - player->ThisLvlExpReq() : 0;
}

QString percentText(float fraction)
{
    // Rounding down keeps a nearly full level from reading as complete: 0.9996 becomes 0.999,
    // shown as 99.9%.
    const float rounded = Utils::RoundDown(fraction, 3);
    return rounded >= 1 ? "100%" : Utils::Format("{0:0.0}%", rounded * 100);
}

} // namespace

void ExperienceGauge::onCreate()
{
    if (!m_Label)
        m_Label = require<Label>();
}

void ExperienceGauge::followPlayer()
{
    Events& events = Events::instance();
    events.AddListener<ServerLoginEvent>(this, &ExperienceGauge::runToPlayer);
    events.AddListener<SocialLoginEvent>(this, &ExperienceGauge::runToPlayer);
    events.AddListener<ServerUserUpdateEvent>(this, &ExperienceGauge::runToPlayer);
    events.AddListener<UILevelUpEvent>(this, &ExperienceGauge::runToPlayer);
}

void ExperienceGauge::runToPlayer()
{
    // A run that is cut short leaves its fraction on the widget, and the next one starts there, so
    // the gauge does not jump.
    const float end = UnformattedExp();
    m_run.kill();
    m_run = Tween::value(this, shownFraction(), end, 1, [this](double fraction) {
        showFraction(static_cast<float>(fraction));
        SetLabel();
    });
    // The label is also set at once, since the length of the level may have changed before the
    // first step.
    SetLabel();
}

float ExperienceGauge::UnformattedExp()
{
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    const double length = lengthOfLevel();
    // A length of zero also covers the missing player, so `player` is not touched then. With a
    // level from 1000 to 3000 points, 1500 points give 500 / 2000 = 0.25.
    const float fraction =
        length == 0 ? 0 : static_cast<float>((player->ExpCurrentAmount() - player->ThisLvlExpReq()) / length);
    // The first call compares the fraction with itself and announces nothing. Each gauge remembers
    // its own last fraction.
    if (std::exchange(beforeUnformattedExp, fraction).value_or(fraction) != fraction)
        Events::instance().Raise(UIObtainXpEvent());
    return fraction;
}

void ExperienceGauge::SetLabel()
{
    const float fraction = shownFraction();
    // The points follow the shown fraction, so they count down during a run: at 0.25 of 2000
    // points, 1500 are still needed.
    m_Label->setText(m_ShowPercent ? percentText(fraction) : Utils::FormatBalance(lengthOfLevel() * (1 - fraction)));
}

void ExperienceGauge::OnClick()
{
    m_ShowPercent = !m_ShowPercent;
    SetLabel();
}

float XPBar::shownFraction() const
{
    return fillImage->fillAmount();
}

void XPBar::showFraction(float fraction)
{
    fillImage->setFillAmount(fraction);
}

void XPText::onCreate()
{
    // The label and the slider must both be found before `UpdateSlider`, which uses them at once.
    ExperienceGauge::onCreate();
    m_Slider = findInParents<Slider>();
    followPlayer();
    UpdateSlider(false);
}

void XPText::UpdateSlider(bool animated)
{
    if (animated)
        return runToPlayer();
    showFraction(UnformattedExp());
    SetLabel();
}

float XPText::shownFraction() const
{
    return m_Slider->value();
}

void XPText::showFraction(float fraction)
{
    m_Slider->setValue(fraction);
}

#include "moc_XPBar.cpp"
