// The small buttons that leave a room or ask for its rules. A template connects them: `onClicked: home.OnHomeClick()`.
#pragma once

#include "engine/Engine.h"

/// Leads back to the lobby, and while it is on screen also answers the back key.
class HomeButton : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE virtual void OnHomeClick();

    static void loadLobby();
    /// Warns that the round is given up, and goes to the lobby if the player agrees.
    static void askBeforeLeaving(bool forceDisplay);

protected:
    void onCreate() override;
};

/// A home button that asks first.
class MultiplayerHomeButton : public HomeButton {
    Q_OBJECT

public:
    void OnHomeClick() override { askBeforeLeaving(false); }
};

class InfoButton : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void ShowInfoPopup();
};
