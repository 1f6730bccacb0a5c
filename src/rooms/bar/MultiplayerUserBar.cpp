/*
 * Shows the user record and takes a level-up through four steps: a user update that fills the
 * experience bar marks it as due, the end of the round sends the request, the server's answer
 * opens the window, and a delayed step announces the new level. Two flags carry this: `m_LevelUp`
 * waits for the round's end, and `m_LevelCallInProgress` blocks a second request from then until
 * the delayed step.
 */
#include "rooms/bar/MultiplayerUserBar.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/PlayerEvents.h"
#include "core/events/RoomEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/BalanceLedger.h"
#include "engine/widgets/Label.h"
#include "lobby/header/LevelLabel.h"
#include "lobby/header/LevelUpPopup.h"
#include "lobby/popups/UnlockNewGameView.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(MultiplayerUserBar)

namespace {
/// Time for the level-up window to slide out.
constexpr double k_CelebrationDelay = 2;
} // namespace

const SocialUserVO& MultiplayerUserBar::UserVO()
{
    return SocialEngine::backend().user();
}

void MultiplayerUserBar::onCreate()
{
    instance = this;
    Events& events = Events::instance();
    events.AddListener<MultiplayerRoundOver>(this, &MultiplayerUserBar::OnRoundOver);
    events.AddListener<ServerUserUpdateEvent>(this, &MultiplayerUserBar::OnUserUpdate);
    events.AddListener(this, &MultiplayerUserBar::OnLevelUp);
    events.AddListener<CoinOnLevelUpAnimation>(this, [this] { UpdateCoinBalance(); });
    m_UserNameText->setPlainText(UserVO().UserPersonalName());
}

void MultiplayerUserBar::onStart()
{
    announceLevel();
    UpdateCoinBalance(true);
}

void MultiplayerUserBar::announceLevel()
{
    Events::instance().Raise(UIUpdateLevel{{"level", UserVO().Level()}});
}

void MultiplayerUserBar::UpdateCoinBalance(bool init)
{
    const double coins = BalanceLedger::instance().shownCoins(UserVO().Coins());
    // From 500 shown, 700 is counted up, while 400 or an unchanged 500 is set at once.
    if (!init && coins > m_Balance->CurrentAmount())
        m_Balance->UpdateBalanceLabel();
    else
        m_Balance->SetBalanceLabel(coins);
}

void MultiplayerUserBar::OnUserUpdate()
{
    const SocialUserVO& player = UserVO();
    // Reaches 1 at the level's end: with 100 and 300 as the bounds, 250 is still below 1 and 300
    // makes the level-up due.
    const auto progress = static_cast<float>((player.ExpCurrentAmount() - player.ThisLvlExpReq()) /
                                             (player.NextLvlExpReq() - player.ThisLvlExpReq()));
    if (progress >= 1 && !m_LevelCallInProgress)
        m_LevelUp = true;
    UpdateCoinBalance();
}

void MultiplayerUserBar::OnRoundOver()
{
    if (!m_LevelUp || m_LevelCallInProgress)
        return;
    // Set before the request, so that an update arriving ahead of the answer does not mark the
    // same level-up again.
    m_LevelCallInProgress = true;
    m_LevelUp = false;
    SocialEngine::backend().CallLevelUp();
}

void MultiplayerUserBar::OnLevelUp(const ServerLevelUpUpdateEvent& event)
{
    m_LevelUpWindow->Show(event.param["loyalty_point_bonus"].toFloat());
    callLater(k_CelebrationDelay, [this] { WaitForLevelUp(); });
}

void MultiplayerUserBar::WaitForLevelUp()
{
    // The new level is announced only after the delay, not when the answer arrives.
    announceLevel();
    EffectManager::instance->Add("effect_level_coins_multiplayer", eEffectLayer::NormalEffect);
    if (UnlockNewGameView::GetGameForLevel() &&
        TutorialManager::GetInstance().IsFinish(TutorialManager::TutorialType::level_up))
        PopupManager::GetInstance()->AddClosablePopup("popup_unlock_game");
    // Cleared before the event, so that an update set off by its handlers can already mark the
    // next level-up.
    m_LevelCallInProgress = false;
    Events::instance().Raise(UILevelUpEvent());
}

#include "moc_MultiplayerUserBar.cpp"
