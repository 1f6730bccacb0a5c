#pragma once

#include "backend/SocialImpl.h"

class GuestUserVO;

/// Signs in without a social network, with a token that the backend issues to this device. The token is the whole
/// account: whoever loses it loses the player.
class GuestImpl : public SocialImpl {
public:
    eSocialEnvType envType() const override { return eSocialEnvType::GuestImpl; }
    /// Without a token it goes straight on to make an account and sign in.
    void Init(const Dict& config) override;
    void Login(const Dict& config) override;
    bool IsLoggedIn() const override;
    SocialUserVO* GetUserVO() override;

    /// Forgets the guest account.
    static void SignOut();

    /// Links this guest to the Facebook account of `table`'s "token"; a Facebook link pays the link bonus and raises
    /// `SocialGuestLinkCompleteEvent`. One link at a time: a call while one is under way does nothing.
    void CallLinkFacebookAccount(const Dict& table);
    /// Links this guest to the Play Games account of `table`'s "auth_code", and starts again signed in with Google.
    void CallLinkGoogleAccount(const Dict& table);
    bool IsLinking() const { return m_IsLinking; }
    /// Congratulates on a link that the backend made some other way, and starts again signed in with `network`.
    static void OnGuestLinkSuccessfully(eSocialEnvType network);

private:
    void leaveNetwork(bool playerIsBlocked) override;
    void CallCreateGuestAccount();
    void onCallCreateGuestAccount(const Dict& reply);
    void CallGuestConnect();
    void callLinkAccount(const QString& network, const Dict& table, const QString& effect,
                         void (GuestImpl::*onAnswer)(const Dict&));
    void OnCallLinkFacebookAccount(const Dict& reply);
    void OnCallLinkGoogleAccount(const Dict& reply);
    /// Ends a link attempt: takes the effect down and says why when the backend gave no reason of its own.
    bool endLink(const QString& effect, const Dict& reply);

    QString m_AccessToken;
    bool m_IsLinking = false;
    std::shared_ptr<GuestUserVO> m_GuestUserVO;
};
