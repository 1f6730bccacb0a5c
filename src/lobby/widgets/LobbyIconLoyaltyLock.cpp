/*
 * Draws the lock on a game's tile and counts down the time for which the game is reserved. SetLock
 * stores the terms, InitLockStatus compares them with the player's levels and the server's time,
 * and unlock draws the result, so they must run in that order. After that onFrame, onPause and the
 * level-up event keep the state current and call Unlocked when the loyalty lock goes. A tap opens
 * an explaining bubble, or the update popup if the game's view does not exist.
 */
#include "lobby/widgets/LobbyIconLoyaltyLock.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizedElements.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/header/HeaderWidgets.h"
#include "lobby/rooms/LobbyViewPresenter.h"
#include "platform/UrlOpener.h"

REGISTER_QML_TYPE(LobbyIconLoyaltyLock)

namespace {

constexpr float k_BubbleOpenSeconds = 0.3f;
constexpr float k_BubbleHoldSeconds = 4.7f;
/// The places of a page's grid whose bubble would run off the right side.
constexpr int k_LeftOpeningPlaces[] = {3, 7};

// Answers 0 while there is no backend or no loyalty record, so a lock that asks for level 1 or
// more stays shut.
int playerLoyaltyLevel()
{
    const LoyaltyVO* loyalty = SocialEngine::hasBackend() ? SocialEngine::backend().LoyaltyVO() : nullptr;
    return loyalty ? loyalty->Level() : 0;
}

} // namespace

bool LobbyIconLoyaltyLock::SetLock(const QString& viewName, int unlockLevel, int unlockLoyaltyLevel, double endTime)
{
    refID = viewName;
    m_UnlockLevel = unlockLevel;
    m_UnlockLoyaltyLevel = unlockLoyaltyLevel;
    m_EndTime = endTime;
    showRequiredLevel();
    InitLockStatus();
    unlock();
    // The loyalty lock counts only while its time runs. At loyalty level 2 with 4 required, 60
    // seconds left answers true and 0 seconds left answers false, unless the player's level locks
    // the game as well.
    return showLevelLock || (timeLeft > 0 && showLoyaltyLevelLock);
}

void LobbyIconLoyaltyLock::InitLockStatus()
{
    showLevelLock = SocialEngine::backend().user().Level() < m_UnlockLevel;
    showLoyaltyLevelLock = playerLoyaltyLevel() < m_UnlockLoyaltyLevel;
    timeLeft = m_EndTime - Storage::GetInstance().ServerTime;
}

void LobbyIconLoyaltyLock::onCreate()
{
    Events::instance().AddListener(this, &LobbyIconLoyaltyLock::onLoyaltyLevelUp);
    m_LocalizedHoursText = Localization::Localize("h");
    showRequiredLevel();
    // Without a backend there are no levels to compare yet; the state is then worked out when
    // SetLock is called.
    if (SocialEngine::hasBackend()) {
        InitLockStatus();
        unlock();
    }
}

// The lock is made before it is told which level it waits for, so this runs again then.
void LobbyIconLoyaltyLock::showRequiredLevel()
{
    m_LoyaltyLock->setSprite(LoyaltyVO::GetLoyaltyIcon(m_UnlockLoyaltyLevel));
    m_UnlockedIcon->setSprite(LoyaltyVO::GetLoyaltyIcon(m_UnlockLoyaltyLevel));
    const QString info = Localization::Localize("loyalty_lock_info")
                             .replace("{0}", LoyaltyVO::GetLoyaltyName(m_UnlockLoyaltyLevel).toUpper());
    // Both bubbles get the text, because the side is chosen only at the tap.
    for (QQuickItem* side : {m_LeftAnimator.get(), m_RightAnimator.get()}) {
        if (auto* text = Scene::findInChildren<Label>(side, Scene::Search::WithInactive))
            text->setText(info);
    }
}

// The loyalty lock goes before the level lock: while it stands, the level lock is hidden even if
// it applies too.
void LobbyIconLoyaltyLock::unlock()
{
    if (showLoyaltyLevelLock) {
        Scene::setActive(m_LockObject, true);
        Scene::setActive(m_LevelLock, false);
        // Taken afresh from the server's time, which removes any drift from counting frames.
        timeLeft = m_EndTime - Storage::GetInstance().ServerTime;
        Scene::setActive(m_CountDownGO, timeLeft > 0);
        if (timeLeft > 0)
            m_CountDownText->setText(FormatLeftTime(timeLeft));
    } else {
        Scene::setActive(m_LockObject, false);
        Scene::setActive(m_LevelLock, showLevelLock);
        if (showLevelLock) {
            if (auto* level =
                    Scene::findInChildren<UnlockLevelTextLocalization>(m_LevelLock, Scene::Search::WithInactive))
                level->SetLevel(m_UnlockLevel);
        }
    }
    Scene::setActive(m_UnlockedIcon, timeLeft > 0);
}

void LobbyIconLoyaltyLock::onFrame()
{
    // A negative end means that there is no reservation to count down.
    if (m_EndTime < 0)
        return;
    // Remembers the state before this frame's step, so that the end of the countdown is handled
    // once and not in each later frame.
    const bool wasRunning = timeLeft > 0;
    if (wasRunning) {
        timeLeft -= Time::delta();
        m_CountDownText->setText(FormatLeftTime(std::max(timeLeft, 0.0)));
    }
    // A reservation that has ended, also one that ended before the lock was made, keeps the game from nobody.
    if (timeLeft <= 0 && (wasRunning || showLoyaltyLevelLock)) {
        // The flag must be cleared before unlock, which would otherwise draw the lock again. A
        // player who already had the level gets the redraw without an Unlocked call.
        const bool wasLocked = std::exchange(showLoyaltyLevelLock, false);
        unlock();
        if (wasLocked)
            Unlocked();
    }
}

void LobbyIconLoyaltyLock::onPause(bool paused)
{
    if (paused) {
        pauseTime = Time::realNow();
        return;
    }
    // The countdown goes by frame time, so the time away is taken off here by the real clock: 100
    // seconds left and 30 away leave 70.
    const double away = Time::realNow() - pauseTime;
    Log::message("Time in seconds paused " + QString::number(away));
    timeLeft -= away;
}

void LobbyIconLoyaltyLock::onLoyaltyLevelUp(const SocialUserLoyaltyLevelUpEvent& event)
{
    // The level comes from the event, so the result does not depend on whether the backend's
    // record has changed yet. Unlocked is called only if this event opened the lock.
    const bool wasLocked =
        std::exchange(showLoyaltyLevelLock, event.param["level_after"].toInt() < m_UnlockLoyaltyLevel);
    unlock();
    if (wasLocked && !showLoyaltyLevelLock)
        Unlocked();
}

// Drops fractions of a second. Below one day it gives a clock, so 3661 becomes "01:01:01"; from
// one day on it gives days and hours without minutes, so 90061 becomes one day and 1 hour.
QString LobbyIconLoyaltyLock::FormatLeftTime(double seconds) const
{
    const auto whole = static_cast<qint64>(seconds);
    const qint64 days = whole / 86400;
    const qint64 hours = whole / 3600 % 24;
    if (days == 0) {
        return QString("%1:%2:%3")
            .arg(hours, 2, 10, QChar('0'))
            .arg(whole / 60 % 60, 2, 10, QChar('0'))
            .arg(whole % 60, 2, 10, QChar('0'));
    }
    // The stored word is empty until onCreate has run, so an earlier call looks it up itself.
    const QString hourWord = m_LocalizedHoursText.isEmpty() ? Localization::Localize("h") : m_LocalizedHoursText;
    return Utils::FormatDays(days) + ' ' + QString::number(hours) + ' ' + hourWord;
}

bool LobbyIconLoyaltyLock::isViewMissing() const
{
    return !SocialEngine::instance->IsViewExist(refID);
}

QQuickItem* LobbyIconLoyaltyLock::bubble() const
{
    const auto* button = findInParents<Lobby::LobbyButtonUI>();
    // Without a button above it the place is -1, which matches no entry and picks the right
    // bubble. Places count from 0, so 3 and 7 are the fourth and eighth tiles.
    const int place = button ? Scene::siblingIndex(button->item()) : -1;
    return std::ranges::find(k_LeftOpeningPlaces, place) != std::end(k_LeftOpeningPlaces) ? m_LeftAnimator.get()
                                                                                          : m_RightAnimator.get();
}

void LobbyIconLoyaltyLock::onShowRibben()
{
    if (isViewMissing())
        return onLobbyPopupClicked();
    // Taps are ignored while the bubble opens, holds and closes, 0.3 + 4.7 + 0.3 = 5.3 seconds in
    // all.
    if (tween.isPlaying())
        return;
    QQuickItem* shown = bubble();
    const auto widthTo = [this, shown](qreal from, qreal to) {
        return Tween::value(this, from, to, k_BubbleOpenSeconds, [shown](double width) { shown->setWidth(width); });
    };
    tween = Tween::sequence(this)
                .append(widthTo(m_InfoTextSizeZero.width(), m_InfoTextSize.width()))
                .appendInterval(k_BubbleHoldSeconds)
                .append(widthTo(m_InfoTextSize.width(), m_InfoTextSizeZero.width()));
}

void LobbyIconLoyaltyLock::onLobbyPopupClicked()
{
    if (isViewMissing())
        UpdateRibben::showUpdatePopup();
}

void LobbyIconLoyaltyLock::OnUpdateClick()
{
    UpdateRibben::OnUpdateClick();
}

#include "core/util/Utils.h"
#include "moc_LobbyIconLoyaltyLock.cpp"
