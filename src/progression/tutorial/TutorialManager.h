#pragma once

#include "progression/tutorial/TutorialStep.h"

class UIEnterGame;
class UILobbyInitializedEvent;

/// The player's tutorial, and the register of the features that it has unlocked. There is one for the whole run.
class TutorialManager : public Tracked {
public:
    enum class TutorialType {
        new_user_gift,
        FirstSpin,
        SecondSpin,
        ThirdSpin,
        modify_bet,
        level_up,
        tournament_system,
        collect_system,
        mission_system,
        collect_system_inside,
        friend_system,
        loyalty_system,
        po_enter_lobby,
        ads_unlock_machine,
        piggy_bank,
        club_system,
        None,
    };
    /// The guided tours of the club pages, which only this phone remembers.
    enum class ClubTutorial {
        None,
        club_welecome,
        club_join,
        club_request,
        club_league_point,
        club_season,
        club_season_detail,
        club_event,
        club_event_detail,
        club_donation,
    };

    /// The preference that says that the introductory slides were seen.
    static constexpr auto k_LocalTutorials = "local_tutorials";

    static TutorialManager& GetInstance();

    void Init(const Dict& loginReply);
    /// Queues the introductory slides, unless they were seen.
    void InitLocalTutorials();

    /// True also where there is no such step.
    bool IsFinish(TutorialType type) const;
    /// None means that the feature has no lock.
    std::shared_ptr<TutorialStep> GetTutorialStep(TutorialType type) const;
    /// Whether a feature is due to be unlocked outside a game. Offers wait while one is.
    bool HaveUnlockSystem() const;
    void FinishOneStep(TutorialStep& step);

    bool IsLocalTutorialFinished(ClubTutorial tutorial) const;
    void FinishedLocalTutorial(ClubTutorial tutorial);

    List<std::shared_ptr<TutorialStep>> Tutorials;
    std::shared_ptr<TutorialStep> CurrentStep;
    bool IsActive = false;

private:
    TutorialManager();

    void buildSteps(const Value& settings);
    void markFinished(const Value& stepIds);
    void OnUIEnterGame(const UIEnterGame& event);
    void OnLoadView(const UILobbyInitializedEvent& event);
    void OnSaveTutorial(const Dict& reply);
    std::shared_ptr<TutorialStep> GetCurrentTutorial(TutorialStep::SceneType scene) const;
    void StartNextStep();

    TutorialStep::SceneType m_CurrentType = TutorialStep::SceneType::lobby;
    int m_CurrentGameID = 0;
};
