#pragma once

#include "account/login/NetworkSession.h"
#include "platform/FacebookSdk.h"

/// Signs in with Facebook: the SDK's login gives an access token, which the backend checks. The SDK remembers the
/// player, so a later start signs in again with a refreshed token and no sheet.
class FacebookImpl : public NetworkSession<FBUserVO> {
public:
    eSocialEnvType envType() const override { return eSocialEnvType::FacebookImpl; }
    void Init(const Dict& config) override;
    void Login(const Dict& config) override;
    /// Gives no picture when the Graph API has none; the callback is always called once.
    void GetUserPicture(const QString& userId, std::function<void(const Sprite&)> onPicture) override;
    Dict getPostForType(ePostType type) override;
    /// The next `Init` initialises the SDK again, for another of the game's Facebook apps.
    void ChangeAppID() override;
    void WinTournament(float prize) override;

    // Friends, invites and gifts: the Graph API and app requests, reported to the backend. Answers come as events.

    /// The friends who do not play yet, less those the player has invited before.
    void CallGetFriendInviteList() override;
    /// The friends who play and have had no gift from the player today.
    void CallGetGiftSendList() override;
    void CallInviteFriends(const Records<Friend>& friends) override;
    void CallSendGifts(const Records<Friend>& friends) override;
    void CallCollectAllGifts() override;
    /// Tells `SocialCheckUserGiftsEvent` when friends have sent gifts.
    void CallCheckIfUserGotGifts() override;

    /// The ids of the friends invited before, from the backend's answer, as a JSON list of texts that ends once it
    /// has passed 10,000 characters; empty without any.
    static QString createExcludedIDList(const Dict& reply);

    /// Writes how a share ended to the log.
    static void HandleResult(const std::optional<FacebookSdk::DialogResult>& result);

    static inline bool m_ForceInit = false;

private:
    bool hasSession() const override;
    void endSession() override;
    void onInitComplete();
    void RefreshAccessToken();
    void OnRefreshToken(const FacebookSdk::RefreshResult& result);
    void TryUseLocalTokenLogin();
    void OnLoginCallback(const FacebookSdk::LoginResult& result);
    void CallLogin(const QString& token);

    void onAPIGetFriendList(const Dict& reply);
    void callGetGiftCenterAvailables(const FacebookSdk::GraphResult& result);
    /// Raises `Started` and puts the app request to the friends before the player; `sent` hears the request's id,
    /// empty when the dialog failed or was cancelled. Nothing happens without friends.
    template <class Started>
    void sendAppRequest(const Records<Friend>& friends, const QString& what,
                        std::function<void(const QString& requestId)> sent);
    void onFacebookSendGiftCallback(const QString& requestId, const QStringList& ids);
    void onAPIGiftSendCallback(const Dict& reply);
    void onFacebookInviteCallback(const QString& requestId, const Records<Friend>& friends);
    void onAPIInviteCallback(const Dict& reply);
    void onAPICollectAllGifts(const Dict& reply);
    void onAPICheckIfUserGotGifts(const Dict& reply);
};
