/*
 * Plays Facebook's login, Graph requests and dialogs with sheets on the screen and posts to a
 * server. What needs the player goes through askCovering(), and the choice then either ends the
 * call or leads to a post. The state they share is m_session: read from its file at construction,
 * replaced by keepToken() and emptied by logOut(). Being logged in means no more than that its
 * token is not empty. Where a refresh or a Graph request fails without a post, the callback waits
 * for the next frame, so that it does not run inside the call.
 */
#include "platform/desktop/DesktopFacebook.h"

#include "engine/app/Config.h"
#include "engine/base/Log.h"
#include "engine/time/Timer.h"
#include "platform/FacebookSettings.h"
#include "platform/desktop/NetworkAccount.h"

#include <QUuid>

PROVIDE_SERVICE(FacebookSdk, DesktopFacebook);

namespace {

const QString k_SessionFile = "facebook-session.json";
// The name of a setting, handed to NetworkAccount::post() as it is, not an address.
const QString k_Server = "facebook.graphUrl";
const QString k_Answer = "desktop.facebookAnswer";
const QString k_Graph = "desktop.facebookGraph";
const QString k_Failure = "Facebook could not be reached. Try again later.";

// The first 16 of a random UUID's 32 hexadecimal digits, which Id128 writes without dashes or
// braces.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(16);
}

// Makes {"a", "b"} into "a,b"; an empty list gives an empty text.
QString joined(const List<QString>& texts)
{
    return QStringList(texts.begin(), texts.end()).join(',');
}

QString appId()
{
    return Config::current()
        .value(FacebookSettings::SelectedAppIndex == 0 ? "facebook.appId" : "facebook.testAppId")
        .text();
}

} // namespace

// A session kept by an earlier run counts at once, so isLoggedIn() can be true before initialise()
// has completed.
DesktopFacebook::DesktopFacebook() : m_session(NetworkAccount::load(k_SessionFile)) {}

void DesktopFacebook::initialise(Action onComplete, OnHide onHide)
{
    // An empty onHide leaves the earlier one in place: DesktopAppLinks passes an empty one when it
    // initialises the SDK through here.
    if (onHide)
        m_onHide = std::move(onHide);
    Timer::nextFrame(this, [this, onComplete = std::move(onComplete)] {
        // Set before onComplete runs, so that the callback already finds isInitialised() true.
        m_isInitialised = true;
        Log::message("Facebook: initialised for the app " + appId());
        if (onComplete)
            onComplete();
    });
}

std::optional<FacebookSdk::AccessToken> DesktopFacebook::currentAccessToken() const
{
    const QString token = m_session.get("access_token").text();
    if (token.isEmpty())
        return std::nullopt;
    List<QString> permissions;
    for (const Value& permission : m_session.get("permissions").tryArray().value_or(Array()))
        permissions.push_back(permission.text());
    return AccessToken{token, m_session.get("user_id").text(), permissions};
}

std::optional<FacebookSdk::AccessToken> DesktopFacebook::keepToken(const Value& answer)
{
    // An answer without a token leaves the current session as it was, in memory and in the file.
    if (!answer.isDict() || answer.get("access_token").text().isEmpty())
        return std::nullopt;
    m_session = Dict{{"access_token", answer.get("access_token")},
                     {"user_id", answer.get("user_id")},
                     {"permissions", answer.get("permissions")}};
    NetworkAccount::save(k_SessionFile, m_session);
    return currentAccessToken();
}

void DesktopFacebook::askCovering(const QString& title, const QString& text, const List<SystemSheet::Choice>& choices,
                                  SystemSheet::OnChoice onChoice)
{
    if (m_onHide)
        m_onHide(false);
    NetworkAccount::ask(
        k_Answer, title, text, choices,
        [this, onChoice = std::move(onChoice)](const QString& choice) {
            // The app hears that it is back before the choice is handled, so the result does not
            // reach it while it still counts as hidden.
            if (m_onHide)
                m_onHide(true);
            onChoice(choice);
        },
        this);
}

void DesktopFacebook::logInWithReadPermissions(const List<QString>& permissions,
                                               std::function<void(const LoginResult&)> onResult)
{
    // Read once, before the sheet opens, so that the name on the button and the account posted are
    // the same.
    const QString account = NetworkAccount::accountName("desktop.facebookAccount");
    const auto onChoice = [this, permissions, account, onResult](const QString& choice) {
        if (choice == "cancel")
            return onResult({});
        if (choice != "continue")
            return onResult({.error = k_Failure});
        const WebRequest::Form form{{"account", account}, {"scope", joined(permissions)}};
        NetworkAccount::post(k_Server, "login", form, this, [this, onResult](const NetworkAccount::Answer& answer) {
            if (!keepToken(answer.json))
                return onResult({.error = answer.error.isEmpty() ? k_Failure : answer.error});
            // Success gives the same empty result as cancelling; the difference is that
            // keepToken() has stored a token.
            onResult({});
        });
    };
    askCovering("Facebook", "Vantry Bingo will receive your name, profile picture and email address.",
                {{"continue", "Continue as " + account}, {"cancel", "Cancel"}}, onChoice);
}

void DesktopFacebook::refreshCurrentAccessToken(std::function<void(const RefreshResult&)> onResult)
{
    const std::optional<AccessToken> token = currentAccessToken();
    if (!token) {
        Timer::nextFrame(this, [onResult] { onResult({.error = "No access token to refresh"}); });
        return;
    }
    const WebRequest::Form form{{"access_token", token->tokenString}, {"scope", joined(token->permissions)}};
    NetworkAccount::post(k_Server, "refresh", form, this, [this, onResult](const NetworkAccount::Answer& answer) {
        const QString raw = QString::fromUtf8(answer.body);
        // A failed request does not touch the session, so the player stays logged in with the old
        // token.
        const std::optional<AccessToken> renewed = answer.error.isEmpty() ? keepToken(answer.json) : std::nullopt;
        onResult({.error = renewed ? QString() : answer.error, .rawResult = raw, .accessToken = renewed});
    });
}

void DesktopFacebook::logOut()
{
    // Both copies must go: with the file left behind, the next start would load the token again.
    m_session = Dict();
    NetworkAccount::forget(k_SessionFile);
}

void DesktopFacebook::graphRequest(const QString& path, const std::optional<Dict>& form,
                                   std::function<void(const GraphResult&)> onResult)
{
    if (Config::current().value(k_Graph).text() == "fail") {
        Timer::nextFrame(this, [onResult] { onResult({.error = k_Failure}); });
        return;
    }
    WebRequest::Form fields;
    // Values go out as text, and a missing form counts as an empty one.
    for (const auto& [key, value] : form.value_or(Dict()))
        fields.push_back({key, value.text()});
    if (const std::optional<AccessToken> token = currentAccessToken())
        fields.push_back({"access_token", token->tokenString});
    // A path such as "me/picture" is answered with image bytes, which become a texture. One such
    // as "me" is answered with JSON, given as raw text and as a dictionary, which is empty if the
    // JSON is not one.
    const bool isPicture = path.endsWith("/picture");
    NetworkAccount::post(k_Server, path, fields, this, [isPicture, onResult](const NetworkAccount::Answer& answer) {
        GraphResult result{.error = answer.error};
        if (isPicture && result.error.isEmpty())
            result.texture = Sprite::fromBytes(answer.body, "facebook picture");
        else if (result.error.isEmpty()) {
            result.rawResult = QString::fromUtf8(answer.body);
            result.resultDictionary = answer.json.tryDict().value_or(Dict());
        }
        onResult(result);
    });
}

// Turns a choice into a result. For shareLink(), where accepted is "post", "cancel" gives a
// cancelled result, "post" and "continue" give resultOfAccepted along with its JSON, and another
// choice, such as "error", gives k_Failure.
void DesktopFacebook::answerDialog(const QString& choice, const QString& accepted,
                                   std::function<void(const DialogResult&)> onResult, const Dict& resultOfAccepted)
{
    if (choice == "cancel")
        return onResult({.cancelled = true, .rawResult = R"({"cancelled":true})"});
    if (choice != accepted && choice != "continue")
        return onResult({.error = k_Failure});
    onResult({.rawResult = QString::fromUtf8(Value(resultOfAccepted).toJson()), .resultDictionary = resultOfAccepted});
}

void DesktopFacebook::appRequest(const AppRequest& request, std::function<void(const DialogResult&)> onResult)
{
    const auto onChoice = [this, request, onResult](const QString& choice) {
        // What gets here is a cancel or a failure, so the empty dictionary passed as the accepted
        // result is not used.
        if (choice != "send" && choice != "continue")
            return answerDialog(choice, "send", onResult, {});
        // Read when the player answers, not when the sheet opens; without a login the token goes
        // out empty.
        const std::optional<AccessToken> token = currentAccessToken();
        const WebRequest::Form form{{"access_token", token ? token->tokenString : QString()},
                                    {"message", request.message},
                                    {"to", joined(request.to)}};
        // Facebook keeps the request, so that the backend can tell which friends it went to.
        NetworkAccount::post(k_Server, "me/apprequests", form, this, [onResult](const NetworkAccount::Answer& answer) {
            const std::optional<Dict> sent = answer.json.tryDict();
            // An answer without a request id counts as a failure even when the post itself went
            // through.
            if (!answer.error.isEmpty() || !sent || sent->get("request").text().isEmpty())
                return onResult({.error = answer.error.isEmpty() ? k_Failure : answer.error});
            onResult({.rawResult = QString::fromUtf8(answer.body), .resultDictionary = *sent});
        });
    };
    askCovering(QString("Send to %1 friends").arg(request.to.size()), request.message,
                {{"send", "Send"}, {"cancel", "Cancel"}}, onChoice);
}

void DesktopFacebook::shareLink(const ShareLink& link, std::function<void(const DialogResult&)> onResult)
{
    askCovering(link.title, link.description, {{"post", "Post"}, {"cancel", "Cancel"}},
                [this, onResult](const QString& choice) {
                    // Nothing is posted to the server: the post's id is made up here when the
                    // answer comes.
                    answerDialog(choice, "post", onResult, {{"postId", newId()}});
                });
}
