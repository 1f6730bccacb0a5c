/*
 * Signs in through the Facebook SDK, sends the access token to the backend, and adds Facebook's
 * parts to posts, pictures and shares. `Init` reports whether the SDK already has a login. With
 * one, `Login` refreshes the token and falls back to the token at hand; without one it opens the
 * SDK's login. Both ways end in `CallLogin` or in a `SocialLoginFailEvent`, so the login screen is
 * answered in either case.
 */
#include "account/login/FacebookImpl.h"

#include "backend/LogMask.h"

#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/app/Config.h"

namespace {

FacebookSdk& sdk()
{
    return Platform::get<FacebookSdk>();
}

List<QString> readPermissions()
{
    List<QString> permissions;
    for (const QString& permission : Storage::GetInstance().m_FacebookScope) {
        // Blank entries of the scope are dropped and the others lose their outer spaces, so "
        // email " is asked for as "email".
        if (!permission.trimmed().isEmpty())
            permissions.push_back(permission.trimmed());
    }
    return permissions;
}

QString facebookId()
{
    const std::optional<FacebookSdk::AccessToken> token = sdk().currentAccessToken();
    // Empty without a token, so the posts built below still carry their id field, only without a
    // value.
    return token ? token->userId : QString();
}

void failLogin()
{
    Events::instance().Raise(SocialLoginFailEvent());
}

} // namespace

void FacebookImpl::Init(const Dict& /*config*/)
{
    if (sdk().isInitialised() && !m_ForceInit)
        return onInitComplete();
    sdk().initialise(guarded(this, [this] { onInitComplete(); }), [](bool /*isAppShown*/) {});
    // `m_ForceInit` is static and holds for one `Init`: the next one finds the SDK initialised and
    // only raises the event.
    m_ForceInit = false;
}

void FacebookImpl::onInitComplete()
{
    Events::instance().Raise(SocialNetworkInitCompleteEvent{{"isLoggedIn", sdk().isLoggedIn()}});
}

void FacebookImpl::Login(const Dict& /*config*/)
{
    if (sdk().isLoggedIn())
        return RefreshAccessToken();
    sdk().logInWithReadPermissions(readPermissions(),
                                   guarded(this, std::bind_front(&FacebookImpl::OnLoginCallback, this)));
}

void FacebookImpl::RefreshAccessToken()
{
    QA::Log("RefreshAccessToken");
    sdk().refreshCurrentAccessToken(guarded(this, std::bind_front(&FacebookImpl::OnRefreshToken, this)));
}

void FacebookImpl::OnRefreshToken(const FacebookSdk::RefreshResult& result)
{
    // The answer carries the token, so it stays out of the log.
    if (result.error.isEmpty() && result.accessToken && !result.accessToken->tokenString.isEmpty())
        return CallLogin(result.accessToken->tokenString);
    TryUseLocalTokenLogin();
}

void FacebookImpl::TryUseLocalTokenLogin()
{
    if (const std::optional<FacebookSdk::AccessToken> token = sdk().currentAccessToken())
        return CallLogin(token->tokenString);
    failLogin();
}

void FacebookImpl::OnLoginCallback(const FacebookSdk::LoginResult& result)
{
    if (!result.error.isEmpty()) {
        QA::LogError("login error: " + result.error);
        return failLogin();
    }
    // No error and yet no login means that the player closed the sheet.
    const std::optional<FacebookSdk::AccessToken> token =
        sdk().isLoggedIn() ? sdk().currentAccessToken() : std::nullopt;
    if (!token) {
        QA::Log("Login cancelled by Player");
        return failLogin();
    }
    // Only a login through the sheet sets the preferred method; the refresh path leaves the
    // setting as it is.
    Storage::setPrefferedLoginMethod(eSocialEnvType::FacebookImpl);
    CallLogin(token->tokenString);
}

void FacebookImpl::CallLogin(const QString& token)
{
    // The token and the network travel as default parameters, so they must be set before the
    // script is called; its own table stays empty.
    defaultGetParam.set("access_token", token);
    defaultGetParam.set("network", "facebook");
    callLoginScript("facebook_connect.php", {});
}

bool FacebookImpl::hasSession() const
{
    return sdk().isLoggedIn();
}

void FacebookImpl::endSession()
{
    sdk().logOut();
}

void FacebookImpl::GetUserPicture(const QString& userId, std::function<void(const Sprite&)> onPicture)
{
    sdk().graphRequest(userId + "/picture", std::nullopt,
                       guarded(this, [onPicture](const FacebookSdk::GraphResult& result) {
                           // Stays empty in both failing branches, so the caller hears back even
                           // when there is no picture to show.
                           Sprite picture;
                           if (!result.error.isEmpty())
                               QA::Log("The profile picture did not come: " + result.error);
                           else if (!result.texture)
                               QA::Log("The Graph API's answer holds no picture");
                           else
                               picture = result.texture;
                           if (onPicture)
                               onPicture(picture);
                       }));
}

Dict FacebookImpl::getPostForType(ePostType type)
{
    const Dict body = SocialImpl::getPostForType(type);
    switch (type) {
    case ePostType::Logger: {
        // The body is rebuilt to put the id directly before "category": level, category, text
        // becomes level, facebook_id, category, text. A body without "category" gets no id.
        const Dict withId;
        for (const auto& [key, value] : body) {
            if (key == "category")
                withId.set("facebook_id", facebookId());
            withId.set(key, value);
        }
        return withId;
    }
    case ePostType::FriendInviteReport:
    case ePostType::GiftSendReport:
    case ePostType::GiftCenterFriendList: {
        // Here the id comes first, ahead of all fields of the base class's body.
        const Dict withId{{"fb", facebookId()}};
        for (const auto& [key, value] : body)
            withId.set(key, value);
        return withId;
    }
    default: return body;
    }
}

void FacebookImpl::ChangeAppID()
{
    // Takes effect only with the next `Init`; the running session is left alone.
    m_ForceInit = true;
}

void FacebookImpl::WinTournament(float prize)
{
    const QString description = QString("AMAZING! I just won {0} coins in a Vantry Bingo tournament. Try your luck as "
                                        "well and join atournament now!")
                                    .replace("{0}", Utils::FormatBalance(prize));
    // The callback calls a static function and captures nothing, so it may arrive after this
    // object is gone and needs no `guarded`.
    sdk().shareLink({.contentUrl = ApiURL(),
                     .title = "Tournament Win!",
                     .description = description,
                     .photoUrl = Config::current().address("facebook.tournamentWinPhoto")},
                    [](const FacebookSdk::DialogResult& result) { HandleResult(result); });
}

void FacebookImpl::HandleResult(const std::optional<FacebookSdk::DialogResult>& result)
{
    if (!result)
        return QA::Log("LastResponse: Null Response\n");
    // The order matters: an error is reported before a cancellation, and both before an empty
    // answer, so a cancelled share without text is still logged as cancelled.
    if (!result->error.isEmpty()) {
        QA::Log("Status: Error - Check log for details");
        return QA::Log("LastResponse: Error Response:\n" + result->error);
    }
    if (result->cancelled) {
        QA::Log("Status: Cancelled - Check log for details");
        return QA::Log("LastResponse: Cancelled Response:\n" + LogMask::maskedNetworkAnswer(result->rawResult));
    }
    if (result->rawResult.isEmpty()) {
        QA::Log("Status: ");
        return QA::Log("LastResponse: Empty Response\n");
    }
    QA::Log("Status: Success - Check log for details");
    QA::Log("LastResponse: Success Response:\n" + LogMask::maskedNetworkAnswer(result->rawResult));
}
