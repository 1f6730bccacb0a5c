#pragma once

#include "backend/SocialImpl.h"
#include "platform/AppleSignIn.h"

class AppleUserVO;

/// Signs in with Apple. The identifier of the last Apple ID is remembered, so that a later start only asks Apple
/// whether it is still authorised, and the sign-in sheet shows only when it is not.
class AppleImpl : public SocialImpl {
public:
    eSocialEnvType envType() const override { return eSocialEnvType::AppleImpl; }
    /// Needs the login screen's scene object under "gameObject"; without one the sign-in fails.
    void Init(const Dict& config) override;
    void Login(const Dict& config) override;
    SocialUserVO* GetUserVO() override;

    static inline const QString k_LastLoginUserID = "LastLoginUserID";

private:
    void OnInitComplete();
    void Credential(const QString& userId);
    void OnLogin(const QString& error, const AppleSignIn::UserInfo& user);
    void LoginSuccess(const AppleSignIn::UserInfo& user);
    void OnLoginFailed(const QString& message);
    void OnCredentialState(AppleSignIn::CredentialState state);
    void startSignIn();
    void setNetwork();
    void post(const Dict& table);

    std::unique_ptr<AppleSignIn::Component> m_SignIn;
    std::shared_ptr<AppleUserVO> m_UserVO;
    QString m_UserID;
};
