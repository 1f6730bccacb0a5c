#pragma once

#include "backend/SocialImpl.h"
#include "platform/FacebookSdk.h"

class FBUserVO;

/// Signs in with Facebook: the SDK's login gives an access token, which the backend checks. The SDK remembers the
/// player, so a later start signs in again with a refreshed token and no sheet.
class FacebookImpl : public SocialImpl {
public:
    eSocialEnvType envType() const override { return eSocialEnvType::FacebookImpl; }
    void Init(const Dict& config) override;
    void Login(const Dict& config) override;
    void Logout(const Dict& config = {}) override;
    void OnLogout(const Dict& reply) override;
    bool IsLoggedIn() const override;
    SocialUserVO* GetUserVO() override;
    /// Gives no picture when the Graph API has none; the callback is always called once.
    void GetUserPicture(const QString& userId, std::function<void(const Sprite&)> onPicture) override;
    Dict getPostForType(ePostType type) override;
    /// The next `Init` initialises the SDK again, for another of the game's Facebook apps.
    void ChangeAppID() override;
    void WinTournament(float prize) override;

    /// Writes how a share ended to the log.
    static void HandleResult(const std::optional<FacebookSdk::DialogResult>& result);

    static inline bool m_ForceInit = false;

private:
    void leaveNetwork(bool playerIsBlocked) override;
    void onInitComplete();
    void RefreshAccessToken();
    void OnRefreshToken(const FacebookSdk::RefreshResult& result);
    void TryUseLocalTokenLogin();
    void OnLoginCallback(const FacebookSdk::LoginResult& result);
    void CallLogin(const QString& token);

    std::shared_ptr<FBUserVO> m_FBUserVO;
};
