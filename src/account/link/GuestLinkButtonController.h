#pragma once

#include "engine/scene/Behaviour.h"

class Label;

/// The guest's link button in the lobby: it shows what linking pays, starts the Facebook link, and counts the bonus
/// away while the coins fly. The lobby's popup handler plays the coins and signs in again once the link is done.
class GuestLinkButtonController : public Behaviour {
    Q_OBJECT

public:
    /// Unset, it is the first label under the button.
    WIRED_OPTIONAL(Label*, m_TextGuestCoins);
    /// Covers the screen while the coins fly, so that nothing else is started.
    WIRED(QQuickItem*, m_Block);
    double m_Current = 0;

    Q_INVOKABLE void OnLinkButtonClicked();

private:
    void onStart() override;
    void updateLinkBonusAmount();
    void OnLinkComplete();
    void showCurrent();
};
