#pragma once

#include "account/login/NetworkSession.h"

/// Signs in with Play Games, whose one-time code the backend exchanges for the player's account. The provider keeps
/// no credential: later requests carry the token that the login reply gives.
class GoogleImpl : public NetworkSession<GoogleUserVO> {
public:
    eSocialEnvType envType() const override { return eSocialEnvType::GoogleImpl; }
    void Init(const Dict& config) override;
    void Login(const Dict& config) override;
    /// The player's own picture, from the address in the login reply; nothing is called without one.
    void GetUserPicture(const QString& userId, std::function<void(const Sprite&)> onPicture) override;
    /// Asks the backend as Facebook does, and then answers with no list: Play Games has no friends to invite.
    void CallGetFriendInviteList() override;
    void CallCollectAllGifts() override;

private:
    bool hasSession() const override;
    void endSession() override;
    void onInitComplete();
    void onLoginCallback(bool success);
    void loginSuccess();
    void onGetAnotherServerAuthCode(const QString& code);
    void onAPICollectAllGifts(const Dict& reply);
};
