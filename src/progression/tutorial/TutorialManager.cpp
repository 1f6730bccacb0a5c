/*
 * Builds the player's tutorial steps from the login reply and keeps one of them current. Entering
 * a game or the lobby sets the scene and looks for the next due step, and so does finishing one.
 * Steps that need saving finish only after the backend has confirmed them, the others at once. The
 * club tours stand apart from this: their state is read from and written to local storage by name.
 */
#include "progression/tutorial/TutorialManager.h"

#include "backend/SocialImpl.h"
#include "core/events/LobbyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Malformed.h"
#include "progression/tutorial/TutorialKinds.h"
#include "ui/popups/PopupManager.h"

namespace {

using SceneType = TutorialStep::SceneType;

// The enum value is the index into this list, so both must keep the same order and length. The
// texts are compared with the step names of the login reply.
QString nameOf(TutorialManager::TutorialType type)
{
    static const List<QString> names{"new_user_gift",
                                     "FirstSpin",
                                     "SecondSpin",
                                     "ThirdSpin",
                                     "modify_bet",
                                     "level_up",
                                     "tournament_system",
                                     "collect_system",
                                     "mission_system",
                                     "collect_system_inside",
                                     "friend_system",
                                     "loyalty_system",
                                     "po_enter_lobby",
                                     "ads_unlock_machine",
                                     "piggy_bank",
                                     "club_system",
                                     "None"};
    return names[static_cast<int>(type)];
}

QString nameOf(TutorialManager::ClubTutorial tutorial)
{
    static const List<QString> names{
        "None",        "club_welecome",      "club_join",  "club_request",      "club_league_point",
        "club_season", "club_season_detail", "club_event", "club_event_detail", "club_donation"};
    return names[static_cast<int>(tutorial)];
}

template <class Kind> bool isA(const std::shared_ptr<TutorialStep>& step)
{
    return dynamic_cast<const Kind*>(step.get()) != nullptr;
}

// The level itself counts: a step of level 5 is due for a player at level 5.
bool isDue(const TutorialStep& step)
{
    return !step.IsFinish && step.Level <= TutorialStep::playerLevel();
}

} // namespace

TutorialManager& TutorialManager::GetInstance()
{
    static TutorialManager manager;
    return manager;
}

TutorialManager::TutorialManager()
{
    Events::instance().AddListener(this, &TutorialManager::OnUIEnterGame);
    Events::instance().AddListener(this, &TutorialManager::OnLoadView);
}

void TutorialManager::Init(const Dict& loginReply)
{
    // The list is emptied and its steps stop listening before new ones are built, so that a
    // level-up cannot reach a step of the earlier sign-in.
    for (const auto& step : std::exchange(Tutorials, {}))
        step->stopListening();
    CurrentStep.reset();
    m_CurrentType = SceneType::lobby;
    m_CurrentGameID = 0;
    // The list stays empty here, and IsFinish then answers true for every type.
    if (!loginReply.contains("is_novice"))
        return;

    IsActive = true;
    const Value experience = loginReply.get("user_experience");
    buildSteps(experience.get("setting"));
    markFinished(experience.get("step_ids"));
}

void TutorialManager::buildSteps(const Value& settings)
{
    for (const Value& entry : settings.tryArray().value_or(Array())) {
        skipIfMalformed("tutorial step", [&] {
            if (auto step = TutorialStep::FactoryCreate(entry.asDict()))
                Tutorials.push_back(std::move(step));
        });
    }
    // The order decides which of several due steps comes first, since the lookups take the first
    // match. Steps with equal ids keep the order of the reply.
    std::ranges::stable_sort(Tutorials, {}, &TutorialStep::ID);
}

void TutorialManager::markFinished(const Value& stepIds)
{
    for (const Value& id : stepIds.tryArray().value_or(Array())) {
        // The mark is only ever added: a step that its constructor found finished stays so when
        // its id is not listed, and an id that is no number matches nothing.
        for (const auto& step : Tutorials)
            step->IsFinish |= id.tryInt() == step->ID;
    }
    if (const auto selectLobby = Tutorials.firstWhere(isA<Tutorial::SelectLobby>))
        selectLobby->IsFinish = true;
}

void TutorialManager::InitLocalTutorials()
{
    if (!Storage::GetVar(k_LocalTutorials, false))
        PopupManager::GetInstance()->AddPopup("popup_tutorial_ppt", false);
}

bool TutorialManager::IsFinish(TutorialType type) const
{
    const auto step = GetTutorialStep(type);
    return !IsActive || !step || step->IsStepFinish();
}

std::shared_ptr<TutorialStep> TutorialManager::GetTutorialStep(TutorialType type) const
{
    return Tutorials.firstWhere([name = nameOf(type)](const auto& step) { return step->Name == name; });
}

// Steps of the lobby and of all scenes count, in whichever scene the player is now.
bool TutorialManager::HaveUnlockSystem() const
{
    return IsActive && std::ranges::any_of(Tutorials, [](const auto& step) {
               return isA<Tutorial::UnlockSystem>(step) && step->Scene != SceneType::game && isDue(*step);
           });
}

void TutorialManager::FinishOneStep(TutorialStep& step)
{
    if (step.NeedSave) {
        SocialEngine::backend().CallSaveTutorial(step.ID, [this](const Dict& reply) { OnSaveTutorial(reply); });
        return;
    }
    // Finishing has to come before the search, or the same step would still be due and be picked
    // again.
    step.OnFinish();
    StartNextStep();
}

void TutorialManager::OnSaveTutorial(const Dict& reply)
{
    // The player may have moved on while the request was out, so the reply finishes the current
    // step only if the ids agree. After a refusal the step is still due, and the search below can
    // start it again.
    if (reply.get("status").text() == "ok" && CurrentStep && reply.get("step_id").tryInt() == CurrentStep->ID)
        CurrentStep->OnFinish();
    StartNextStep();
}

bool TutorialManager::IsLocalTutorialFinished(ClubTutorial tutorial) const
{
    return !IsActive || Storage::GetTutorialStepState(nameOf(tutorial));
}

void TutorialManager::FinishedLocalTutorial(ClubTutorial tutorial)
{
    Storage::SetTutorialStepState(nameOf(tutorial), true);
}

void TutorialManager::OnUIEnterGame(const UIEnterGame& event)
{
    if (!IsActive)
        return;
    m_CurrentType = SceneType::game;
    m_CurrentGameID = event.param["game_id"].toInt();
    StartNextStep();
}

void TutorialManager::OnLoadView(const UILobbyInitializedEvent&)
{
    m_CurrentType = SceneType::lobby;
    m_CurrentGameID = 0;
    StartNextStep();
}

std::shared_ptr<TutorialStep> TutorialManager::GetCurrentTutorial(SceneType scene) const
{
    return Tutorials.firstWhere([scene](const auto& step) { return step->Scene == scene && isDue(*step); });
}

void TutorialManager::StartNextStep()
{
    // A step of the scene itself goes before one for all scenes, whatever their ids: in the lobby,
    // a due lobby step 7 wins over a due step 3 for all scenes.
    CurrentStep = GetCurrentTutorial(m_CurrentType);
    if (!CurrentStep)
        CurrentStep = GetCurrentTutorial(SceneType::all);
    if (CurrentStep)
        CurrentStep->Start(m_CurrentGameID);
}
