/*
 * Signs the player in through Play Games and handles the picture, invite and gift calls of that
 * account. Init activates the service and raises either the init-complete or the login-fail event.
 * Login runs a chain of callbacks: authenticate, get a server auth code, send that code to
 * google_connect.php. A refusal at either of the first two steps raises SocialLoginFailEvent and
 * ends the chain. The steps share the default request parameters, so they are emptied before the
 * chain begins.
 */
#include "account/login/GoogleImpl.h"

#include "backend/Replies.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/FriendEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/web/WebRequest.h"
#include "platform/PlayGames.h"

#include <QUrl>

namespace {

/// Services answer with a tiny placeholder where there is no picture.
constexpr int k_PlaceholderHeight = 8;

PlayGames& playGames()
{
    return Platform::get<PlayGames>();
}

QString yesOrNo(bool value)
{
    return value ? "True" : "False";
}

/// Empty unless the login reply gives a web address.
QString pictureAddress()
{
    const Value picture = Storage::GetInstance().m_UserDataDictionary.value_or(Dict()).get("google").get("pic");
    // The text is decoded before it is parsed. One that starts with "https%3A%2F%2F" has no scheme
    // as it stands, so the test below would turn it down.
    const QUrl address(QUrl::fromPercentEncoding(picture.text().toUtf8()));
    const bool isWeb = address.isValid() && (address.scheme() == "http" || address.scheme() == "https");
    return isWeb ? address.toString() : QString();
}

// The address is taken by value because the coroutine goes on after its caller has returned; a
// reference would dangle at the first co_await.
Task fetchPicture(QString address, std::function<void(const Sprite&)> onPicture)
{
    const WebRequest request = WebRequest::getPicture(address + "?sz=100");
    co_await request.finished();
    const Sprite picture = request.succeeded() ? request.picture() : Sprite();
    // A failed request leaves an empty Sprite, which stops at the first test. A picture 8 high is
    // dropped and one 9 high is passed on. When it is dropped, the callback is not called at all.
    if (picture && picture.size().height() > k_PlaceholderHeight && onPicture)
        onPicture(picture);
}

} // namespace

void GoogleImpl::Init(const Dict& /*config*/)
{
    QA::Log("Activating google play");
    playGames().initialize({.scopes = {"email", "profile"}, .requestServerAuthCode = true, .forceRefreshToken = false});
    if (playGames().activate())
        return onInitComplete();
    // The login screen would wait for ever for an answer that cannot come.
    QA::LogError("Google Play could not be activated");
    Events::instance().Raise(SocialLoginFailEvent());
}

void GoogleImpl::onInitComplete()
{
    QA::Log("Activated Google Play");
    Events::instance().Raise(SocialNetworkInitCompleteEvent{{"isLoggedIn", playGames().isAuthenticated()}});
}

void GoogleImpl::Login(const Dict& /*config*/)
{
    QA::Log("Authenticating google play");
    // Nothing of an earlier attempt, or of an earlier player, goes with this one.
    defaultGetParam = Dict();
    defaultPostParam = Dict();
    playGames().authenticate(guarded(this, std::bind_front(&GoogleImpl::onLoginCallback, this)));
}

void GoogleImpl::onLoginCallback(bool success)
{
    QA::Log("Authenticating google play was " + yesOrNo(success));
    if (!success)
        return Events::instance().Raise(SocialLoginFailEvent());
    // Stored as soon as Play Games agrees, before the backend has seen the code. If a later step
    // fails, the next start of LoginView still begins with Google.
    Storage::setPrefferedLoginMethod(eSocialEnvType::GoogleImpl);
    loginSuccess();
}

void GoogleImpl::loginSuccess()
{
    playGames().getAnotherServerAuthCode(false,
                                         guarded(this, std::bind_front(&GoogleImpl::onGetAnotherServerAuthCode, this)));
}

void GoogleImpl::onGetAnotherServerAuthCode(const QString& code)
{
    QA::Log("Trying for server auth code, user is authenticated " + yesOrNo(IsLoggedIn()));
    // Being authenticated is not enough: without a code there is nothing to send to the backend,
    // so this counts as a failed login.
    if (code.isEmpty())
        return Events::instance().Raise(SocialLoginFailEvent());
    defaultGetParam.set("network", "google");
    // The code is handed to this one call and kept out of the default parameters, since it can be
    // used only once.
    callLoginScript("google_connect.php", {{"auth_code", code}});
}

bool GoogleImpl::hasSession() const
{
    return playGames().isAuthenticated();
}

void GoogleImpl::endSession()
{
    playGames().signOut();
}

void GoogleImpl::GetUserPicture(const QString& /*userId*/, std::function<void(const Sprite&)> onPicture)
{
    const QString address = pictureAddress();
    // The task is started on SocialEngine and not on this provider, so there must be an engine
    // instance.
    if (!address.isEmpty() && SocialEngine::instance)
        Tasks::start(SocialEngine::instance, fetchPicture(address, std::move(onPicture)));
}

void GoogleImpl::CallGetFriendInviteList()
{
    command({{"action", "get_invite_excluded_ids"}}, jsonForm(ePostType::DefaultPost));
    SocialImpl::CallGetFriendInviteList();
}

void GoogleImpl::CallCollectAllGifts()
{
    requestAcceptAllGifts(std::bind_front(&GoogleImpl::onAPICollectAllGifts, this));
}

/// The reply's "bonus_coins" are the coins gotten, whatever the number of gifts.
void GoogleImpl::onAPICollectAllGifts(const Dict& reply)
{
    const std::optional<double> balance = reply.get("update").get("score").get("coins").tryDouble();
    const std::optional<int> bonus = reply.get("bonus_coins").tryInt();
    // Both numbers are checked before anything is stored, so an incomplete reply leaves the
    // balance as it was. A bonus of 0 is still a valid answer.
    if (!Replies::isOk(reply) || !balance || !bonus)
        return Events::instance().Raise(SocialGiftCollectResponseEvent(eStatus::Error));
    // The reply's balance replaces the old one and the bonus is not added to it: "coins" 5000 with
    // "bonus_coins" 300 stores 5000. It is stored before the events are raised, because the table
    // reads it back from Storage.
    Storage::GetInstance().setCoins(*balance);
    const Dict table{{"balance", Storage::GetInstance().Coins()}};
    Events::instance().Raise(ServerUserUpdateEvent(table));
    Events::instance().Raise(SocialGiftCollectResponseEvent(eStatus::Ok, *bonus, 0, {}, table));
}
