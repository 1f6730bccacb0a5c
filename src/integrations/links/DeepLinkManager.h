#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/Links.h"

class SocialImpl;

/// Reads the links that lead into the app, and keeps what they bring for the whole run: who referred the player, a
/// free bonus, and a place in the lobby. The first one created stays across scene loads.
class DeepLinkManager : public Behaviour {
    Q_OBJECT

public:
    static inline Ref<DeepLinkManager> instance;
    static Ref<DeepLinkManager> GetInstance() { return instance; }

    static QString Bonus_id() { return m_Bonus_id; }
    static QString Referrer() { return m_Referrer; }
    static QString LobbyDestination() { return m_LobbyDestination; }
    /// The setters ignore an empty value.
    static void setBonus_id(const QString& bonusId);
    static void setReferrer(const QString& referrer);
    static void setLobbyDestination(const QString& destination);
    static void ClearBonusID() { m_Bonus_id.clear(); }
    static void ClearRawReferrer() { m_Referrer.clear(); }

    /// The platform's message that the app was resumed by this link.
    Q_INVOKABLE void Resumed(const QString& link);

    static inline Callbacks<> ReferrerUpdate;

private:
    using AppLink = std::optional<FacebookAppLinks::Result>;

    void onCreate() override;
    void onPause(bool paused) override;
    void becomeTheInstance();

    void onDeepLinkActivated(const QString& url);
    void onInitComplete();
    void onGetAppLink(const AppLink& link);
    void onFetchDeferredLink(const AppLink& link);
    void onResumedAppLink(const AppLink& link);
    void onReferrerUpdate();

    /// Reads the referrer, the bonus and the destination out of a link's query; throws when it is no link.
    void readLink(const QString& url);
    void readQuery();
    void readTargetOfQuery(const QString& logPrefix);
    void readAppLinkTarget(const QString& targetUrl);
    bool namesBonus() const { return m_query.contains("bonus_id"); }
    static void restartForBonus();

    static inline QString m_Bonus_id;
    static inline QString m_Referrer;
    static inline QString m_LobbyDestination;
    /// Of the link read last.
    QString m_query;
    bool m_ColdStart = false;
    /// Reports the referrers that turn up before the sign-in.
    std::shared_ptr<SocialImpl> m_EarlyReporter;
};
