/*
 * Signs a player in with Apple and passes the result to the backend's login script. `Init` has to
 * create `m_SignIn` before `Login` can work. `Login` then takes one of two paths: a stored
 * identifier goes through `Credential` and `OnCredentialState`, while none, or one Apple no longer
 * authorises, leads to the sheet and `OnLogin`. Both paths set the network parameters and
 * `m_UserID` before they meet in `post`.
 */
#include "account/login/AppleImpl.h"

#include "backend/LogMask.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/localization/Languages.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Label.h"
#include "integrations/analytics/AnalyticsManager.h"
#include "integrations/links/DeepLinkManager.h"
#include "ui/dialogs/ComPopupUtils.h"

#include <QQuickItem>

namespace {

void setUnlessEmpty(const Dict& table, const QString& key, const QString& text)
{
    // An empty text leaves the key out of the table altogether. `set` works through a const
    // reference, so the caller's table is the one that changes.
    if (!text.isEmpty())
        table.set(key, text);
}

/// The identifier alone signs a known account in, so no log shows it.
QString masked(const QString& userId)
{
    return userId.isEmpty() ? QString() : QString("(%1 characters)").arg(userId.size());
}

} // namespace

void AppleImpl::Init(const Dict& config)
{
    const Value entry = config.get("gameObject");
    // The type is checked before the conversion, so a missing or different entry ends in the null
    // branch below.
    QQuickItem* sceneObject = entry.holds<Ref<QQuickItem>>() ? entry.as<Ref<QQuickItem>>().get() : nullptr;
    if (!sceneObject) {
        // The login screen would wait for ever for an answer that cannot come.
        QA::LogError("Sign in with Apple needs the login screen's scene object");
        return Events::instance().Raise(SocialLoginFailEvent());
    }
    m_SignIn = Platform::get<AppleSignIn>().addComponent(*sceneObject);
    OnInitComplete();
}

void AppleImpl::OnInitComplete()
{
    // Always false, even with a stored identifier: whether that one still holds is only asked in
    // `Login`.
    Events::instance().Raise(SocialNetworkInitCompleteEvent{{"isLoggedIn", false}});
}

void AppleImpl::Login(const Dict& /*config*/)
{
    // Null when `Init` found no scene object or has not run.
    if (!m_SignIn)
        return Events::instance().Raise(SocialLoginFailEvent());
    m_UserID = Storage::GetVar(k_LastLoginUserID, "");
    if (!m_UserID.isEmpty())
        return Credential(m_UserID);
    startSignIn();
}

void AppleImpl::Credential(const QString& userId)
{
    m_SignIn->getCredentialState(userId, guarded(this, std::bind_front(&AppleImpl::OnCredentialState, this)));
}

void AppleImpl::startSignIn()
{
    m_SignIn->logIn(guarded(this, std::bind_front(&AppleImpl::OnLogin, this)));
}

void AppleImpl::OnLogin(const QString& error, const AppleSignIn::UserInfo& user)
{
    QA::Log("Sign in with Apple login has completed.");
    if (!error.isEmpty())
        return OnLoginFailed(error);
    LoginSuccess(user);
}

void AppleImpl::OnLoginFailed(const QString& message)
{
    QA::LogError("apple login error: " + message);
    // Apple's words, shown as they are.
    if (TextDialoguePopup* dialog =
            ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title", "", "OK", true, true))
        dialog->m_MsgText->setPlainText(message);
    // Raised whether or not a dialog could be opened, so the login screen gets its answer either
    // way.
    Events::instance().Raise(SocialLoginFailEvent());
}

void AppleImpl::setNetwork()
{
    defaultGetParam.set("network", "apple");
    if (AnalyticsManager::instance)
        setUnlessEmpty(defaultGetParam, "advertiser_id", AnalyticsManager::instance->AdvertisingID);
}

void AppleImpl::LoginSuccess(const AppleSignIn::UserInfo& user)
{
    QA::Log("args userID: " + masked(user.userId) + ", email: " + LogMask::maskedAddress(user.email.value_or("")));
    setNetwork();
    Storage::setPrefferedLoginMethod(eSocialEnvType::AppleImpl);
    m_UserID = user.userId;
    // Stored before the backend has answered, so the next `Login` asks for the credential state
    // first, even if this post fails.
    Storage::SetVar(k_LastLoginUserID, m_UserID);
    defaultGetParam.set("apple_id", m_UserID);
    post({{"apple_id", m_UserID},
          {"email", user.email.value_or("")},
          {"fullName", user.displayName.value_or("")},
          {"identityToken", user.idToken}});
}

void AppleImpl::OnCredentialState(AppleSignIn::CredentialState state)
{
    QA::Log("User credential state is: " + nameOf(state));
    setNetwork();
    // Every state but `Authorized` opens the sheet. `m_UserID` keeps the old identifier until
    // `LoginSuccess` replaces it.
    if (state != AppleSignIn::CredentialState::Authorized)
        return startSignIn();

    const SettingsVO settings = getSettingsVO();
    const Dict table{{"apple_id", m_UserID}, {"email", ""}, {"fullName", ""}, {"identityToken", ""}};
    // These two are sent only when a deep link has supplied them; locale and language always go
    // along.
    setUnlessEmpty(table, "bonus_id", DeepLinkManager::Bonus_id());
    setUnlessEmpty(table, "referrer", DeepLinkManager::Referrer());
    table.set("locale", nameOf(settings.LanguageCode()));
    table.set("user_lang", settings.LocaleString());
    defaultGetParam.set("apple_id", m_UserID);
    post(table);
}

void AppleImpl::post(const Dict& table)
{
    // The script takes two tables, and the copy keeps a change to one from showing up in the
    // other.
    postLoginScript("appleid_connect.php", table, table.copy());
}

SocialUserVO* AppleImpl::GetUserVO()
{
    return playerRecord(m_UserVO);
}
