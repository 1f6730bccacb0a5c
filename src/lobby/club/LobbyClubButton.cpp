/*
 * Drives the lobby's club button from two separate locks: the player's level and the club status.
 * At start the level lock is set and Init picks the blocked or the season face, the latter with
 * its countdown. PlayAnimator is where the status changes, keeping the animator's flags and the
 * masks in step with it. A tap goes through only when neither lock holds.
 */
#include "lobby/club/LobbyClubButton.h"

#include "account/login/Offline.h"
#include "backend/SocialImpl.h"
#include "clubs/model/ClubModel.h"
#include "core/diagnostics/QA.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/TimeUtils.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Label.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStep.h"

REGISTER_QML_TYPE(LobbyClubButton)

namespace {

const QString k_UnLockState = "UnLock";
const QString k_IdleState = "Idle";
const QString k_SeasonState = "Season";

std::shared_ptr<ClubModel> clubModel()
{
    return SocialEngine::hasBackend() ? SocialEngine::instance->server->ClubModel : nullptr;
}

} // namespace

void LobbyClubButton::onStart()
{
    // A level-up rereads the level lock alone; the club status stays as it was.
    Events::instance().AddListener<UILevelUpEvent>(this, [this] { showLevelLock(); });
    // The unlock's clip ends in the state the button rests in.
    m_ClubAnimator->onStateFinished.add(this, [this](const QString& state) {
        if (state == k_UnLockState)
            OnUnLock();
    });
    showLevelLock();
    if (Init())
        OnUnLock();
}

// Without a tutorial step the level needed is 0, which holds nobody back. With a step at level 20,
// a player at 19 is locked and one at 20 is not. The signal is raised after both fields are set,
// since the locked and unlockLevel properties read them.
void LobbyClubButton::showLevelLock()
{
    const auto step = TutorialManager::GetInstance().GetTutorialStep(TutorialManager::TutorialType::club_system);
    m_unlockLevel = step ? step->Level : 0;
    m_isBelowLevel = TutorialStep::playerLevel() < m_unlockLevel;
    Scene::setActive(m_LevelLock, m_isBelowLevel);
    m_LevelText->setPlainText(QString::number(m_unlockLevel));
    emit changed();
}

bool LobbyClubButton::Init()
{
    // A missing model does not count as blocked: the season face shows without a countdown, and
    // open() turns the tap away.
    const auto model = clubModel();
    if (model && model->IsBlock) {
        PlayAnimator(EClubType::IsBlock);
        return false;
    }
    PlayAnimator(EClubType::Season);
    IsSeason = true;
    SeasonTiming();
    return true;
}

void LobbyClubButton::PlayAnimator(EClubType type)
{
    // Set before the signal at the end, so that whoever reads the properties on it gets the new
    // status.
    m_ClubStatus = type;
    Animator& animator = *m_ClubAnimator;
    switch (type) {
    case EClubType::OutDate:
        // The other lock's flag goes down before this one goes up, so the two are not raised
        // together.
        animator.setFlag("ClubBlockLock", false);
        animator.setFlag("ClubOutDateLock", true);
        SetLockMaskIsBlock(false);
        SetLockMaskOutDate(true);
        break;
    case EClubType::IsBlock:
        animator.setFlag("ClubOutDateLock", false);
        animator.setFlag("ClubBlockLock", true);
        SetLockMaskOutDate(false);
        SetLockMaskIsBlock(true);
        break;
    case EClubType::UnLock:
        // The masks stay for the clip, which plays them away.
        animator.setFlag("ClubOutDateLock", false);
        animator.setFlag("ClubBlockLock", false);
        animator.setTrigger("ClubUnLock");
        break;
    case EClubType::Open:
    case EClubType::Season: {
        const bool season = type == EClubType::Season;
        animator.setFlag("ClubIdle", !season);
        animator.setFlag("ClubSeason", season);
        SetLockMaskOutDate(false);
        SetLockMaskIsBlock(false);
        // A flag that was already up moves nothing, so a lock or the unlock's clip would stay on the face.
        const QString& resting = season ? k_SeasonState : k_IdleState;
        if (animator.currentState() != resting)
            animator.play(resting);
        break;
    }
    }
    emit changed();
}

void LobbyClubButton::SeasonTiming()
{
    const auto model = clubModel();
    // Measured against the server's time, not the device's. No model or no valid end date gives 0,
    // which hides the timer, and a season already over gives a negative number, which does the
    // same.
    leftTime = model && model->SeasonEndTime.isValid()
                   ? double(Storage::GetInstance().ServerDateTime().secsTo(model->SeasonEndTime))
                   : 0;
    Scene::setActive(m_TimingObj, leftTime > 0);
    // A countdown still running from an earlier call shares leftTime, so it finds nothing left at
    // its next tick and cancels itself.
    if (leftTime <= 0)
        return;
    // Two countdowns at once would each take a second off leftTime, and the time would run at
    // double speed.
    m_countdown.cancel();
    m_countdown = callRepeating(0, 1, [this] { PlayTimingAnimator(); });
}

// Writes the time before taking a second off: from 2 the ticks show 2, 1 and 0, and the tick that
// shows 0 also hides the timer and ends the countdown.
void LobbyClubButton::PlayTimingAnimator()
{
    m_TimingText->setPlainText(TimeUtils::FormatTimeKeepTwo(leftTime));
    if (leftTime <= 0) {
        Scene::setActive(m_TimingObj, false);
        m_countdown.cancel();
        return;
    }
    leftTime -= 1;
}

// Runs when the unlock's clip ends and after a successful Init. IsSeason is raised only by Init,
// so a button that started out blocked comes to rest in the idle state.
void LobbyClubButton::OnUnLock()
{
    PlayAnimator(IsSeason ? EClubType::Season : EClubType::Open);
}

void LobbyClubButton::OnSeasonOuted()
{
    QA::Log("OnSeasonOuted");
}

void LobbyClubButton::SetLockMaskOutDate(bool shown)
{
    if (m_LockMaskOutDate)
        Scene::setActive(m_LockMaskOutDate, shown);
}

void LobbyClubButton::SetLockMaskIsBlock(bool shown)
{
    if (m_LockMaskIsBlock)
        Scene::setActive(m_LockMaskIsBlock, shown);
}

void LobbyClubButton::open()
{
    if (Offline::Refuses("offline_club_text"))
        return;
    // The model is there only with a backend, so this check also covers the use of the engine's
    // instance below.
    if (isLocked() || !clubModel())
        return;
    SocialEngine::instance->LoadClubView("");
}

#include "moc_LobbyClubButton.cpp"
