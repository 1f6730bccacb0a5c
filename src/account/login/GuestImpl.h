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

private:
    void leaveNetwork(bool playerIsBlocked) override;
    void CallCreateGuestAccount();
    void onCallCreateGuestAccount(const Dict& reply);
    void CallGuestConnect();

    QString m_AccessToken;
    std::shared_ptr<GuestUserVO> m_GuestUserVO;
};
