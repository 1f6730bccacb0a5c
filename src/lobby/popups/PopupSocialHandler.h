#pragma once

#include "engine/scene/Behaviour.h"

class ServerConnectionLostEvent;
class UILoadViewEvent;

/// Decides what the player is shown when a view arrives, and when the connection or the account is in trouble.
class PopupSocialHandler : public Behaviour {
    Q_OBJECT

private:
    void onCreate() override;
    void OnLoadView(const UILoadViewEvent& event);

    void showLoader();
    void onSocialResponseEvent();
    void clearLoader();
    void onServerConnectionLostEvent(const ServerConnectionLostEvent& event);
    void OnLogoutShow();
    void OnUserBlocked();
};
