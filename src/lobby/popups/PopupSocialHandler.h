#pragma once

#include "backend/contents/PopupVO.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class BasicPopup;
class ServerConnectionLostEvent;
class ShopStateEvent;
class UILoadViewEvent;
class UILowBalanceEvent;

/// Decides what the player is shown: on arriving in the lobby, at each trigger of an offer, on news from the backend,
/// and when the connection or the account is in trouble. Popups show in the order in which they are queued here.
class PopupSocialHandler : public Behaviour {
    Q_OBJECT

public:
    WIRED(AudioClip, m_LobbyMusic);

    /// Whether a level-up to that level asks a player who has not rated the game to do so.
    static bool isEligibleForRateUs(int level);
    /// Reads the texts anew, in the player's language.
    Q_INVOKABLE static void UpdateLanguage();
    /// The ways out of a low balance.
    Q_INVOKABLE static void onOutOfCoinsClick();
    Q_INVOKABLE static void onOutOfChipsClick();

private:
    using Trigger = PopupVO::eTriggerType;
    static constexpr int k_NoGame = -1;

    void onCreate() override;

    // PopupSocialHandlerArrival.cpp
    void listenForArrivals();
    void OnLoadView(const UILoadViewEvent& event);
    void OnFirstEnterLobby();
    void OnEnterLobby();
    void OnBackToLobby();
    void listenForNews();
    Task OnLinkComplete();

    // PopupSocialHandlerOffers.cpp
    void listenForOffers();
    void offerWhenShopIsReady();
    void onShopStateEvent(const ShopStateEvent& event);
    static void displayPersonalOffer();
    static void ShowEventsVO(Trigger trigger, int gameId = k_NoGame);
    static void OnUILowBalanceSpinEvent(const UILowBalanceEvent& event);

    // PopupSocialHandler.cpp
    void listenForTrouble();
    void showLoader();
    void onSocialResponseEvent();
    void clearLoader();
    void onServerConnectionLostEvent(const ServerConnectionLostEvent& event);
    void OnLogoutShow();
    void showLogoutNotice();
    void onLogoutFail();
    void OnUserBlocked();

    /// Stands over the lobby while a logout is on its way, and goes with the request.
    Ref<BasicPopup> m_LogoutNotice;
};
