#pragma once

#include "core/Consts.h"
#include "engine/base/Value.h"
#include "engine/scene/Behaviour.h"

class SocialLevelUpEvent;
class UILobbyButtonClicked;
class onShopPurchaseComplete;
class onShopPurchaseInitiated;

/// Listens to what happens in the game and turns it into records for the analytics services.
class AnalyticsManager : public Behaviour {
    Q_OBJECT

public:
    /// The install referrer's key for a free bonus.
    static constexpr auto UTM_BONUS_ID = "utm_bonus";

    /// The one created last.
    static inline Ref<AnalyticsManager> instance;
    static Ref<AnalyticsManager> GetInstance() { return instance; }

    /// Takes a name of `AnalyticsConst`.
    static void SingularEvent(const QString& name);
    static void PushwooshEvent(const QString& eventId, const Dict& attributes = {});
    /// Records a user action, if the action table has that key.
    static void SendEvent(const QString& actionKey);

    /// The highest level that has an event of its own.
    WIRED(int, m_SingularEventLevel) = 15;
    /// Empty unless the player allows tracking.
    QString AdvertisingID;
    /// A new player has not yet entered a game, or played in one.
    bool isOnNoFirstGame = false;
    bool isOnNoFirstSpin = false;

private:
    void onCreate() override;
    void onStart() override;
    void onQuit() override;

    void listen();
    void requestAdvertisingId();
    static void ProcessInstallReferrer();

    void onSignIn();
    static void SetUserId();
    static void OnSignUpEvent();
    static void OnLoginEvent();
    void onLevelUp(const SocialLevelUpEvent& event);
    void onSessionEnd();
    static int GetSessionEndCountByPlayerPrefs();
    void onLobbyButtonClicked(const UILobbyButtonClicked& event);
    void LogPurchaseStart(const onShopPurchaseInitiated& event);
    void LogPurchase(const onShopPurchaseComplete& event);
};
