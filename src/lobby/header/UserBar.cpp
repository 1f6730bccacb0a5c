/*
 * Keeps the marks of double experience on a bar in step with the stored boost. An update event
 * reads the seconds left from storage, shows or hides the marks, and hands the seconds to the
 * countdown. The countdown then runs on its own frames and raises the expiry event at zero, which
 * the bar hears to hide the marks again. The flag `isDoubleXp` is shared by these handlers and
 * decides whether gained experience plays the arrow.
 */
#include "lobby/header/UserBar.h"

#include "account/login/Offline.h"
#include "backend/SocialImpl.h"
#include "backend/records/DoubleXpVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/TimeUtils.h"
#include "engine/time/Time.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Label.h"
#include "lobby/header/UIManager.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(UserBar)
REGISTER_QML_TYPE(XpDoubleBar)

namespace {

QString doubleXpEffect(eUIState screen)
{
    // The lobby and the multiplayer game have effects of their own; `Game`, `SlotsGame` and
    // `VazUda` share the last one.
    if (screen == eUIState::Lobby)
        return "effect_popup_doubleXp_lobby";
    return screen == eUIState::MultiplayerGame ? "effect_popup_doubleXp_multiplayer"
                                               : "effect_popup_doubleXp_video_slot";
}

} // namespace

void UserBar::onCreate()
{
    Events& events = Events::instance();
    // The cast picks the overload that takes the event, as the bare name would be ambiguous.
    events.AddListener(this, static_cast<void (UserBar::*)(const UIDoubleXpUpdateEvent&)>(&UserBar::UpdateDoubleTime));
    events.AddListener(this, &UserBar::OnDoubleXpExpired);
    events.AddListener(this, &UserBar::PlayDoubleXpAnim);
}

void UserBar::onStart()
{
    InitUserInfo();
    UpdateDoubleTime();
}

void UserBar::InitUserInfo()
{
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    if (m_UserNameText)
        m_UserNameText->setPlainText(Offline::PlayerName(player));
}

void UserBar::UpdateDoubleTime(const UIDoubleXpUpdateEvent&)
{
    // The effect is added before the time left is read, so it does not depend on the boost still
    // running.
    EffectManager::getInstance()->Add(doubleXpEffect(UIManager::GetInstance()->CurrentMode), eEffectLayer::PopupEffect);
    UpdateDoubleTime();
}

void UserBar::UpdateDoubleTime()
{
    const qint64 secondsLeft = Storage::GetInstance().DoubleXp()->GetIsOpen();
    isDoubleXp = secondsLeft > 0;
    HideDoubleXp(isDoubleXp);
    if (isDoubleXp)
        m_DoubleXpTimeBar->UpdateDoubleTime(secondsLeft);
}

// Despite its name, it shows the marks when `isShown` is true.
void UserBar::HideDoubleXp(bool isShown)
{
    Scene::setActive(m_DoubleXpStar, isShown);
    m_DoubleXpTimeBar->setActive(isShown);
    m_ArrowGroup->setActive(isShown);
}

void UserBar::OnDoubleXpExpired(const UIDoubleXpExpiredEvent&)
{
    isDoubleXp = false;
    HideDoubleXp(false);
}

void UserBar::PlayDoubleXpAnim(const UIObtainXpEvent&)
{
    if (isDoubleXp)
        m_ArrowGroup->play("arrow");
}

void XpDoubleBar::UpdateDoubleTime(qint64 seconds)
{
    duration = static_cast<float>(seconds);
    m_TimeText->setText(seconds == 0 ? QString() : TimeUtils::FormatTimeToHms(duration));
}

void XpDoubleBar::onFrame()
{
    // Zero is the resting state, which keeps the expiry event to one per countdown.
    if (duration <= 0)
        return;
    m_Interval += Time::delta();
    if (m_Interval < 1)
        return;
    // The remainder is carried over, so the count does not drift: two frames of 0.6 s make 1.2,
    // which takes off one second and leaves 0.2. A longer frame is caught up with over the next
    // ones, one second each.
    m_Interval -= 1;
    duration -= 1;
    if (duration > 0)
        m_TimeText->setText(TimeUtils::FormatTimeToHms(duration));
    else
        Events::instance().Raise(UIDoubleXpExpiredEvent());
}

#include "moc_UserBar.cpp"
