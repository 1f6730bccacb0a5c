#pragma once

#include "ui/popups/BasicPopup.h"

class Button;

/// Invites the player into a room, with a button to accept and one to decline.
class ShowMultiplayerPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Button*, m_CloseButton);
    WIRED(Button*, m_OkButton);

    /// `onAccept` runs before the popup closes.
    void Init(Action onAccept);
};
