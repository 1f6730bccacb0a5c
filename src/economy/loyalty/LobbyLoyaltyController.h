#pragma once

#include "economy/loyalty/GameLoyaltyController.h"
#include "engine/time/Tween.h"

/// The lobby's loyalty and VIP buttons. It keeps the image tagged "ImageLoyaltyIcon" on the player's level.
class LobbyLoyaltyController : public GameLoyaltyController {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_LoyaltyButton);
    WIRED(QQuickItem*, m_LoyaltyVIPButtonOpen);
    WIRED(QQuickItem*, m_LoyaltyVIPButtonLock);
    /// The bubble that says why the VIP button is locked.
    WIRED(QQuickItem*, m_LoyaltyVIPButtonTips);

    Q_INVOKABLE void onLoyaltyButtonClicked();
    Q_INVOKABLE void onVIPButtonClicked();
    QQuickItem* LoyaltyButton() const;

private:
    void onStart() override;
    void readBuff() override { updateIcon(); }
    void updateIcon();
    void showLockHint();

    Tween vipButtonAnim;
};
