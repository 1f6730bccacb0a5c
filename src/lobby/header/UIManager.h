#pragma once

#include "engine/scene/Behaviour.h"

#include <optional>

/// The kinds of screen that have a header.
enum class eUIState { Lobby, Game, SlotsGame, MultiplayerGame, VazUda };

/// Marks a bar's template with the kind of screen that it serves.
class UserBarVO : public Behaviour {
    Q_OBJECT

public:
    WIRED(eUIState, m_State) = eUIState::Lobby;
};

/// Holds the size that the current screen was drawn for. A view shrinks its content on a canvas lower than that.
class CanvasScaler : public Behaviour {
    Q_OBJECT

public:
    WIRED(Vec2, referenceResolution);
};

/// Shows the player's bar that belongs to the current kind of screen.
class UIManager : public Behaviour {
    Q_OBJECT

public:
    static Ref<UIManager> GetInstance() { return m_Instance; }

    /// Each carries a `UserBarVO`. Of two for one kind of screen, the later counts.
    WIRED(List<Template>, m_UserBars);
    /// The kinds of the first of those bars, in their order, as their marks say: a bar is then not made only to read
    /// its mark, which costs the lobby's first frame a bar it does not show. A bar beyond them has its mark read.
    WIRED_OPTIONAL(List<eUIState>, m_UserBarStates);
    WIRED(Vec2, normalResolution) = Vec2(1125, 2000);
    WIRED(Vec2, longResolution) = Vec2(1125, 2250);

    /// The state last asked for, even if it has no bar.
    eUIState CurrentMode = eUIState::Lobby;
    Ref<QQuickItem> m_CurrentBar;

    void LoadState(eUIState state);
    eUIState CurrentModeType() const { return CurrentMode == eUIState::VazUda ? eUIState::SlotsGame : CurrentMode; }
    QQuickItem* GetCurrentBar() const { return m_CurrentBar; }
    Vec2 referenceResolution() const { return m_Scaler->referenceResolution; }
    /// Fetches, from its bundle, the bar of the first kind of screen that has none.
    void InitUserBar();

private:
    void onCreate() override;
    Template StateBar(eUIState state) const;
    /// From the bar's mark, read once; none when it has no mark.
    std::optional<eUIState> stateOf(const Template& bar) const;

    static inline Ref<UIManager> m_Instance;
    Ref<CanvasScaler> m_Scaler;
    int index = 0;
    /// The bars whose kind is known, from their mark or from `m_UserBarStates`.
    mutable List<std::pair<Template, eUIState>> m_States;
};
