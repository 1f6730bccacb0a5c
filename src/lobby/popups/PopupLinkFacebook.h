#pragma once

#include "engine/base/Callbacks.h"
#include "ui/popups/BasicPopup.h"

class Button;
class Label;

/// The lobby's offer to a guest to link the account to Facebook, with what the link pays.
class PopupLinkFacebook : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Button*, m_LinkButton);
    WIRED(Label*, m_TextCoins);

    /// A tap on the link button runs `onLink`, then closes the popup.
    void SetUpLinkButton(Action onLink);

private:
    void onCreate() override;

    Action m_OnLink;
};
