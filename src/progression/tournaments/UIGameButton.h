#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"
#include "progression/tournaments/TournamentReminder.h"

class Button;
class Image;
class Label;
class LobbyButtonVO;

namespace Tournament {

/// A button that loads one of the lobby's games for a tournament, with the game's lock while the player's level is
/// below it.
class UIGameButton : public Behaviour {
    Q_OBJECT

public:
    WIRED_OPTIONAL(QQuickItem*, m_LockObj);
    WIRED_OPTIONAL(Button*, m_Button);
    WIRED_OPTIONAL(Image*, m_Image);

    /// None does nothing.
    void Init(const std::shared_ptr<LobbyButtonVO>& game);
    Button* button() const { return m_Button; }
    bool IsLocked() const;
    int GameID() const { return m_GameID; }
    /// Raises the tournament's game tap.
    void Open();

private:
    void onEnable() override;

    QString m_ReferenceID;
    int m_GameID = 0;
    bool m_Wired = false;
};

/// The game of a tournament in the lobby's list, or none.
std::shared_ptr<LobbyButtonVO> LobbyGame(int gameID);

/// The banner that slides down from the top shortly before a reminded tournament starts, and loads its game.
class TournamentReminder : public Behaviour {
    Q_OBJECT

public:
    WIRED(UIGameButton*, m_Game);
    WIRED(Button*, m_ToTourNament);
    WIRED(Button*, m_RollBack);
    WIRED(Label*, m_Title);

    static constexpr double k_ShownSeconds = 6;

    /// A reminder for a game that the lobby does not list takes the banner down at once.
    void Init(const ::TournamentReminder& reminder);
    void Show();
    void Hide();
    bool IsHidden() const { return m_IsHide; }
    /// On its way out: dropped for want of a game, or slid away.
    bool IsGoing() const { return m_IsGoing; }

private:
    void onEnable() override;
    void onDestroy() override;

    bool m_IsHide = true;
    bool m_Shown = false;
    bool m_IsGoing = false;
    Tween m_Slide;
    Timer m_HideLater;
};

} // namespace Tournament
