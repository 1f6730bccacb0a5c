#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

/// A feature or a moment that becomes due at a level, in a scene. Its kind decides when it is finished.
class TutorialStep : public Tracked, public std::enable_shared_from_this<TutorialStep> {
public:
    enum class SceneType { lobby, game, all };

    /// The step of one entry of the login reply; none for the names that this client builds no step for.
    /// Throws when the entry is malformed.
    static std::shared_ptr<TutorialStep> FactoryCreate(const Dict& entry);

    explicit TutorialStep(const Dict& entry);
    virtual ~TutorialStep() = default;

    /// The step became the due one of the scene. The game id is 0 in the lobby.
    virtual void Start(int /*gameId*/) {}
    virtual void OnFinish() { IsFinish = true; }
    /// A popup may keep a step of an earlier sign-in alive, so dropping it is not enough.
    void stopListening();
    bool IsStepFinish() const { return IsFinish; }

    static int playerLevel();

    int ID;
    QString Name;
    int Level;
    SceneType Scene;
    QString StepType;
    /// Whether finishing it is reported to the backend.
    bool NeedSave;
    bool IsFinish = false;
};
