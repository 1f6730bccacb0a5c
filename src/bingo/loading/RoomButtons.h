// The small buttons that leave a room or ask for its rules. A template connects them: `onClicked: home.OnHomeClick()`.
#pragma once

#include "engine/Engine.h"

/// Leads back to the lobby, and while it is on screen also answers the back key.
class HomeButton : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE virtual void OnHomeClick();

    static void loadLobby();
    /// Asks whether to go to the lobby, warning that the round is given up while one runs, and goes if the player
    /// agrees.
    static void askBeforeLeaving(bool forceDisplay, bool isRoundRunning);

protected:
    void onCreate() override;
};

/// A home button that asks first.
class MultiplayerHomeButton : public HomeButton {
    Q_OBJECT

public:
    /// Set by the room, for the question to tell what leaving costs.
    WIRED(bool, m_RoundRunning) = false;

    /// Behind the room's wait, which leaves only this button free, the question could not be answered: the player
    /// leaves at once.
    void OnHomeClick() override;
};

class InfoButton : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void ShowInfoPopup();
};
