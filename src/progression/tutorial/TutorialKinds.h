// The kinds of tutorial step.
#pragma once

#include "engine/time/Task.h"
#include "progression/tutorial/TutorialStep.h"

class ServerLevelUpUpdateEvent;
class SocialLevelUpEvent;

namespace Tutorial {

/// A feature that opens at a level.
class UnlockSystem : public TutorialStep {
public:
    explicit UnlockSystem(const Dict& entry);

protected:
    virtual void onLevelReached();

private:
    void OnLevelUpEvent(const ServerLevelUpUpdateEvent& event);
};

/// The missions go by this step's level alone, so a level-up does not finish it.
class UnlockMission : public UnlockSystem {
public:
    using UnlockSystem::UnlockSystem;

private:
    void onLevelReached() override {}
};

class NewUserGift : public TutorialStep {
public:
    explicit NewUserGift(const Dict& entry);
    /// Marks the player as no longer new.
    void Start(int gameId) override;
};

/// Explains the level-up to exactly its level, with a popup that finishes the step as it closes.
class LevelUp : public TutorialStep {
public:
    explicit LevelUp(const Dict& entry);

private:
    void OnLevelUpEvent(const SocialLevelUpEvent& event);
    Task showPopup(double coins);
};

/// A guided spin of a single-player machine. While it is the current step, the tray hands its balls to the tutorial.
class GameSpin : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
};

class SelectLobby : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
};

} // namespace Tutorial
