/*
 * Decides for each kind of tutorial step when it counts as finished and what reaching its level
 * sets off. The constructors judge the player's level at sign-in or start to listen for level-ups,
 * and a step that is reached goes back to the manager, directly or through a popup.
 */
#include "progression/tutorial/TutorialKinds.h"

#include "core/events/PlayerEvents.h"
#include "core/storage/Storage.h"
#include "lobby/header/LevelUpPopup.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPopups.h"
#include "ui/popups/PopupManager.h"

namespace Tutorial {

UnlockSystem::UnlockSystem(const Dict& entry) : TutorialStep(entry)
{
    // A step that needs saving is not finished by level alone: at level 12, a step of level 10 is
    // finished here only if it is not saved.
    IsFinish = !NeedSave && playerLevel() >= Level;
    if (!IsFinish && Scene == SceneType::game)
        Events::instance().AddListener(this, &UnlockSystem::OnLevelUpEvent);
}

void UnlockSystem::OnLevelUpEvent(const ServerLevelUpUpdateEvent& event)
{
    const auto level = event.param.get("level").tryInt();
    if (!level || *level < Level)
        return;
    stopListening();
    onLevelReached();
}

void UnlockSystem::onLevelReached()
{
    TutorialManager::GetInstance().FinishOneStep(*this);
}

NewUserGift::NewUserGift(const Dict& entry) : TutorialStep(entry)
{
    IsFinish = Level < playerLevel();
}

void NewUserGift::Start(int)
{
    const Dict playerData = Storage::GetInstance().UserData();
    playerData.set("is_first_login_chips", false);
    playerData.set("is_new", false);
    playerData.set("was_newthisinit", true);
}

LevelUp::LevelUp(const Dict& entry) : TutorialStep(entry)
{
    Events::instance().AddListener(this, &LevelUp::OnLevelUpEvent);
}

void LevelUp::OnLevelUpEvent(const SocialLevelUpEvent& event)
{
    // The match is exact: an event with level 6 leaves a step of level 5 listening.
    if (event.param.get("level").tryInt() != Level)
        return;
    stopListening();
    Tasks::start(this, showPopup(event.param["coins"].toDouble()));
}

Task LevelUp::showPopup(double coins)
{
    // In a room the same reply slides the level-up panel out of the bar, just after this: one message at a time.
    co_await Wait::nextFrame();
    co_await LevelUpPopup::slidesOver();
    if (auto* popup = PopupManager::GetInstance()->AddPopup<TutorialLevelUpPopup>("popup_TutorialLevelUp", false))
        popup->Init(shared_from_this(), coins);
}

} // namespace Tutorial
