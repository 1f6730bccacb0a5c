/*
 * Turns an entry of the login reply into a step of the right kind, chosen by its name, and reads
 * the fields that all kinds share. It also supplies the player's level against which the steps are
 * judged.
 */
#include "progression/tutorial/TutorialStep.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/Events.h"
#include "core/root/SocialEngine.h"
#include "progression/tutorial/TutorialKinds.h"

namespace {

const QStringList k_Features{"club_system",    "ads_unlock_machine", "loyalty_system",
                             "po_enter_lobby", "friend_system",      "tournament_system"};
/// The backend serves other clients too.
const QStringList k_NotOurs{"modify_bet",        "piggy_bank",        "collect_system",   "collect_system_inside",
                            "video_bingo_spin1", "video_bingo_spin2", "video_bingo_spin3"};

// Takes a name or a number: "game" is found at position 1, and a plain 2 is no name and is read as
// the number, giving all. The names must therefore stand in the order of the enum.
TutorialStep::SceneType sceneOf(const Value& scene)
{
    const auto byName = QStringList{"lobby", "game", "all"}.indexOf(scene.text());
    return static_cast<TutorialStep::SceneType>(byName >= 0 ? byName : scene.toInt());
}

} // namespace

std::shared_ptr<TutorialStep> TutorialStep::FactoryCreate(const Dict& entry)
{
    const QString name = entry["step_desc"].text();
    if (k_Features.contains(name))
        return std::make_shared<Tutorial::UnlockSystem>(entry);
    if (name == "mission_system")
        return std::make_shared<Tutorial::UnlockMission>(entry);
    if (name == "new_user_gift")
        return std::make_shared<Tutorial::NewUserGift>(entry);
    if (name == "video_bingo_join")
        return std::make_shared<Tutorial::SelectLobby>(entry);
    if (name == "level_up")
        return std::make_shared<Tutorial::LevelUp>(entry);
    // Both sorts of unbuilt name give null, which the manager leaves out of its list; only the
    // unexpected ones are logged.
    if (!k_NotOurs.contains(name))
        QA::Log("error tutorial type: " + name);
    return nullptr;
}

TutorialStep::TutorialStep(const Dict& entry)
    : ID(entry["step_id"].toInt()), Name(entry["step_desc"].text()), Level(entry["trigger_level"].toInt()),
      Scene(sceneOf(entry["trigger_scenes"])), StepType(entry["step_type"].text()),
      NeedSave(entry["is_save_server"].text() == "1")
{
}

void TutorialStep::stopListening()
{
    Events::instance().RemoveListeners(this);
}

int TutorialStep::playerLevel()
{
    const SocialUserVO* user = SocialEngine::backend().GetUserVO();
    // Without a user record the level is 0, so a step of level 1 or higher is not due yet.
    return user ? user->Level() : 0;
}
