// Facebook's, Google's and Apple's servers, as far as signing in needs them, and the backend's three login scripts
// that check what they issued. What they issue is kept as a hash only, in documents that outlive the sandbox.
#include "sandbox/account/Networks.h"

#include "sandbox/http/Login.h"
#include "sandbox/http/WebRoute.h"
#include "sandbox/progression/Levels.h"

#include <QCryptographicHash>
#include <QUuid>

namespace sandbox {
namespace {

constexpr qint64 kFacebookTokenSeconds = 3600;
constexpr qint64 kGoogleCodeSeconds = 300;
constexpr qint64 kAppleTokenSeconds = 600;

/// Not from the sandbox's seeded dice: whoever could guess one would sign in as someone else.
QString newSecret()
{
    // Id128 gives 32 hexadecimal digits without braces or hyphens, so the secret fits into a URL
    // or form field unescaped.
    return QUuid::createUuid().toString(QUuid::Id128);
}

std::string hashOf(const QString& secret)
{
    // grantOf() and refreshFacebookToken() find an entry by hashing what the client sends. Another
    // algorithm or text encoding here would orphan everything already issued.
    return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString();
}

QString textOf(const Json& json, const char* key)
{
    return toText(json.value(key, Json()));
}

HttpResponse answerJson(const Json& body, int status = 200)
{
    return {.status = status, .body = QByteArray::fromStdString(body.dump())};
}

HttpResponse serviceError(const QString& message)
{
    return answerJson({{"error", {{"message", message.toStdString()}}}}, 400);
}

QString fieldOf(const HttpRequest& request, const QString& name)
{
    // The form wins over the query string. A name in neither gives an empty string, which the
    // callers test for.
    return request.form.value(name, request.query.value(name));
}

/// The same name always signs in as the same account.
Json accountNamed(Sandbox& sandbox, const QString& network, const QString& name, const QString& idPrefix)
{
    Json account;
    sandbox.players().transaction([&] {
        Json& accounts = sandbox.players().shared(network)["accounts"];
        Json& entry = accounts[name.toStdString()];
        if (entry.is_null()) {
            // The entry for the new name was inserted by the lookup above, so size() already
            // counts it: the first Facebook account gets "10" + "00000001". The ids stay unique
            // only as long as no account is taken out of the list.
            const QString id = idPrefix + QString::number(accounts.size()).rightJustified(8, '0');
            // "Ann  Lee" becomes "ann.lee", since simplified() reduces each run of spaces to one.
            const QString mailbox = name.toLower().simplified().replace(' ', '.');
            entry = {{"id", id.toStdString()},
                     {"name", name.toStdString()},
                     {"first_name", name.section(' ', 0, 0).toStdString()},
                     {"email", (mailbox + "@mail.example").toStdString()}};
        }
        account = entry;
    });
    return account;
}

Json accountWithId(Sandbox& sandbox, const QString& network, const QString& id)
{
    Json found;
    sandbox.players().transaction([&] {
        // Accounts are keyed by name, so finding one by id means going through them. An id that is
        // not there leaves the result null.
        for (const auto& [name, account] : sandbox.players().shared(network)["accounts"].items()) {
            if (textOf(account, "id") == id)
                found = account;
        }
    });
    return found;
}

/// Keeps the secret for `seconds` and gives it. What has run out of the same kind is dropped.
QString issue(Sandbox& sandbox, const QString& network, const char* kind, Json grant, qint64 seconds)
{
    const QString secret = newSecret();
    // An absolute time on the sandbox's clock, in seconds, so moving that clock also ages what was
    // issued.
    grant["expires"] = sandbox.now() + seconds;
    sandbox.players().transaction([&] {
        Json& grants = sandbox.players().shared(network)[kind];
        // A Facebook token may still be renewed after its hour, so those stay for a day.
        constexpr qint64 kKeptSeconds = 86'400;
        // A token issued at 0 expires at 3600 and is dropped by the first issue() after 90,000.
        // Until then an expired grant is still stored, and grantOf() has to check the time itself.
        // erase() gives the next entry, so the loop goes on with a valid iterator.
        for (auto it = grants.begin(); it != grants.end();)
            it = it->value("expires", qint64(0)) + kKeptSeconds < sandbox.now() ? grants.erase(it) : std::next(it);
        grants[hashOf(secret)] = grant;
    });
    // The only time the plain secret is available, since the document holds just its hash.
    return secret;
}

/// What the secret was issued for, while it lives; null otherwise. `isSpent` lets it serve once.
Json grantOf(Sandbox& sandbox, const QString& network, const char* kind, const QString& secret, bool isSpent = false)
{
    Json grant;
    if (secret.isEmpty())
        return grant;
    sandbox.players().transaction([&] {
        Json& grants = sandbox.players().shared(network)[kind];
        const auto found = grants.find(hashOf(secret));
        if (found == grants.end())
            return;
        // The end is exclusive: a grant that expires at 1000 still works at 999 and no longer at
        // 1000.
        if (found->value("expires", qint64(0)) > sandbox.now())
            grant = *found;
        // Within the same transaction as the lookup, so a spent secret cannot be found a second
        // time. One that has already expired is removed as well.
        if (isSpent)
            grants.erase(found);
    });
    return grant;
}

bool listHolds(const Json& list, const QString& text)
{
    // A device that has no list yet gives null here, which counts as holding nothing.
    return list.is_array() && std::find(list.begin(), list.end(), Json(text.toStdString())) != list.end();
}

void refuseLogin(Call& call, const QString& message)
{
    // Replaces the whole reply, so nothing that was put into it earlier goes out with the refusal.
    call.reply = {{"status", "error"}, {"message", message.toStdString()}};
}

/// Signs in as the network's account, and names a new player after it.
void logInWithAccount(Call& call, const QString& network, const Json& account)
{
    // Comes first because the player and "is_new" used below belong to the call only once it is
    // logged in.
    logIn(call, network, textOf(account, "id"));
    Player& player = call.player();
    if (call.reply.value("is_new", false))
        player.name = textOf(account, "name");
    // linkAccount() takes this key as the sign that the player already belongs to a network, and
    // refuses to link another.
    player.state("account")["network"] = network.toStdString();
    player.state("account")["network_id"] = account.at("id");
}

// Facebook.

Json facebookToken(Sandbox& sandbox, const Json& account, const QString& permissions)
{
    // The grant holds the account's id alone. The permissions are only echoed in the reply, so a
    // renewal answers with those that its own request names.
    const QString token = issue(sandbox, "facebook", "tokens", {{"account", account.at("id")}}, kFacebookTokenSeconds);
    Json granted = Json::array();
    for (const QString& permission : permissions.split(',', Qt::SkipEmptyParts))
        granted.push_back(permission.trimmed().toStdString());
    return {{"access_token", token.toStdString()},
            {"user_id", account.at("id")},
            {"expires_in", kFacebookTokenSeconds},
            {"permissions", granted}};
}

HttpResponse logInToFacebook(Sandbox& sandbox, const HttpRequest& request)
{
    // Simplified before the lookup, so " Ann  Lee " and "Ann Lee" are one account. Case still
    // tells names apart.
    const QString name = fieldOf(request, "account").simplified();
    if (name.isEmpty())
        return serviceError("no account");
    return answerJson(facebookToken(sandbox, facebookAccountNamed(sandbox, name), fieldOf(request, "scope")));
}

/// A token that has run out may still be renewed, as long as it is the account's latest.
HttpResponse refreshFacebookToken(Sandbox& sandbox, const HttpRequest& request)
{
    const QString token = fieldOf(request, "access_token");
    std::optional<Json> renewed;
    sandbox.players().transaction([&] {
        Json& tokens = sandbox.players().shared("facebook")["tokens"];
        // Looked up directly because grantOf() would give nothing for a token that has run out.
        // Renewal therefore works until issue() drops the entry.
        const auto found = token.isEmpty() ? tokens.end() : tokens.find(hashOf(token));
        if (found == tokens.end())
            return;
        // Copied out first, since erase() ends the entry that `found` points to.
        const QString accountId = textOf(*found, "account");
        // Each renewal uses up the old token, so a client has to keep the new one from the reply.
        tokens.erase(found);
        const Json account = accountWithId(sandbox, "facebook", accountId);
        // This and accountWithId() open transactions of their own inside the running one, so
        // transaction() has to allow nesting.
        if (!account.is_null())
            renewed = facebookToken(sandbox, account, fieldOf(request, "scope"));
    });
    return renewed ? answerJson(*renewed) : serviceError("The access token is not valid");
}

HttpResponse describeFacebookUser(Sandbox& sandbox, const HttpRequest& request)
{
    const std::optional<QString> id = facebookAccountOf(sandbox, fieldOf(request, "access_token"));
    if (!id)
        return serviceError("The access token is not valid");
    return answerJson(accountWithId(sandbox, "facebook", *id));
}

void connectFacebook(Call& call)
{
    // The token is checked but not spent, so the app can sign in with it again until it expires.
    const std::optional<QString> id = facebookAccountOf(call.sandbox, call.text("access_token"));
    if (!id)
        return refuseLogin(call, "The Facebook session has ended");
    const Json account = accountWithId(call.sandbox, "facebook", *id);
    logInWithAccount(call, "facebook", account);
    call.reply["facebook"] = {{"id", account.at("id")},
                              {"name", account.at("name")},
                              {"first_name", account.at("first_name")},
                              {"email", account.at("email")}};
}

// Google.

HttpResponse issueGoogleCode(Sandbox& sandbox, const HttpRequest& request)
{
    const QString name = fieldOf(request, "account").simplified();
    if (name.isEmpty())
        return serviceError("no account");
    // The account is made when the code is issued, so connectGoogle() can find it by the id in the
    // grant. The prefix "11" keeps Google ids apart from Facebook's "10".
    const Json account = accountNamed(sandbox, "google", name, "11");
    return answerJson(
        {{"code",
          issue(sandbox, "google", "codes", {{"account", account.at("id")}}, kGoogleCodeSeconds).toStdString()}});
}

void connectGoogle(Call& call)
{
    // Spends the code even if a later step fails; the app then needs a new one.
    const Json grant = grantOf(call.sandbox, "google", "codes", call.text("auth_code"), true);
    if (grant.is_null())
        return refuseLogin(call, "The authorization code is not valid");
    const Json account = accountWithId(call.sandbox, "google", textOf(grant, "account"));
    logInWithAccount(call, "google", account);
    const QString picture = call.sandbox.httpUrl() + "players/" + textOf(account, "id") + ".png";
    call.reply["google"] = {{"id", account.at("id")}, {"name", account.at("name")}, {"pic", picture.toStdString()}};
    // Made without issue(), so no grant stands behind it and grantOf() would not know it.
    call.reply["google_access_token"] = newSecret().toStdString();
}

// Apple.

HttpResponse issueAppleToken(Sandbox& sandbox, const HttpRequest& request)
{
    // Used exactly as sent, unlike the account names of the other two networks, because
    // connectApple() compares it with "apple_id" character by character.
    const QString user = fieldOf(request, "user");
    if (user.isEmpty())
        return serviceError("no user");
    return answerJson(
        {{"identityToken",
          issue(sandbox, "apple", "tokens", {{"user", user.toStdString()}}, kAppleTokenSeconds).toStdString()}});
}

void connectApple(Call& call)
{
    const QString appleId = call.text("apple_id");
    const std::string device = call.text("device_id").toStdString();
    const QString identityToken = call.text("identityToken");
    if (appleId.isEmpty())
        return refuseLogin(call, "No Apple ID");
    Json& apple = call.sandbox.players().shared("apple");

    if (identityToken.isEmpty()) {
        // Without a token only this phone's word stands for the account, so it must have proved it here before.
        const Json& known = apple["devices"][device];
        // Both are needed: the device list tells that this phone once showed a valid token for the
        // ID, and the login that there is a player to sign in.
        const std::optional<QString> playerId = call.sandbox.players().findByLogin("apple", appleId);
        if (!listHolds(known, appleId) || !playerId)
            return refuseLogin(call, "Sign in with Apple again");
        // The player was found, not made, so this is not a first sign-in; connectGuest() passes
        // the result of its own check in the same place.
        logInAs(call, *playerId, false);
    } else {
        const Json grant = grantOf(call.sandbox, "apple", "tokens", identityToken);
        // The token must have been issued for the very ID that the request names, or a token for
        // one user would open the account of another. It is not spent and works until it expires.
        if (grant.is_null() || textOf(grant, "user") != appleId)
            return refuseLogin(call, "The identity token is not valid");
        Json& devices = apple["devices"][device];
        // The first sign-in from a device finds null here, and the list has to exist before an ID
        // can be added.
        if (!devices.is_array())
            devices = Json::array();
        // Keeps each ID once per device, however often it signs in.
        if (!listHolds(devices, appleId))
            devices.push_back(appleId.toStdString());
        // Apple tells the name and the address only once, so the first that come are kept.
        Json& profile = apple["accounts"][appleId.toStdString()];
        for (const char* key : {"fullName", "email"}) {
            // An empty text is not kept, so a later sign-in can still supply the name or the
            // address.
            if (!profile.contains(key) && !call.text(key).isEmpty())
                profile[key] = call.text(key).toStdString();
        }
        // No account list is kept for Apple as for the others, so the account is put together here
        // with the two keys that logInWithAccount() reads.
        logInWithAccount(call, "apple", {{"id", appleId.toStdString()}, {"name", textOf(profile, "fullName")}});
    }
    // Both branches answer from the kept profile and not from the request, so a sign-in that sends
    // no name still gets the one kept earlier.
    const Json& profile = apple["accounts"][appleId.toStdString()];
    const QString name = textOf(profile, "fullName");
    call.reply["apple"] = {{"id", appleId.toStdString()},
                           {"name", name.toStdString()},
                           {"first_name", name.section(' ', 0, 0).toStdString()},
                           {"email", textOf(profile, "email").toStdString()}};
}

// Linking a guest to a network account.

/// The network account that the credential of a link request proves, or nothing. A Google code serves once.
std::optional<QString> linkedAccountOf(Call& call, const QString& network)
{
    // Link requests carry the Facebook token as "token", whereas facebook_connect.php reads
    // "access_token". A network other than these two falls through to nothing and so is refused.
    if (network == "facebook")
        return facebookAccountOf(call.sandbox, call.text("token"));
    if (network == "google") {
        const Json grant = grantOf(call.sandbox, "google", "codes", call.text("auth_code"), true);
        if (!grant.is_null())
            return textOf(grant, "account");
    }
    return std::nullopt;
}

void linkAccount(Call& call)
{
    Player& player = call.player();
    Json& account = player.state("account");
    const QString network = call.text("network");
    // Checked before the credential, because reading a Google code spends it. "network" is there
    // after a sign-in through a network, "link_network" after an earlier link; a plain guest has
    // neither.
    if (account.contains("network") || account.contains("link_network"))
        return refuseLogin(call, "This account is already linked");
    const std::optional<QString> accountId = linkedAccountOf(call, network);
    if (!accountId)
        return refuseLogin(call, "The " + network + " sign-in has ended. Try again.");
    // One network account leads to one player. Linking it again would leave open which of the two
    // a sign-in should reach.
    if (call.sandbox.players().findByLogin(network, *accountId))
        return refuseLogin(call, "This " + network + " account belongs to another player");
    // From here on, findByLogin() gives this player for the network account, so signing in through
    // the network continues the guest's game.
    call.sandbox.players().link(player.id, network, *accountId);
    account["link_network"] = network.toStdString();
    account["network_id"] = accountId->toStdString();
    // A fixture without the key counts as a base of 0. The bonus is paid once per player, since
    // the check at the top refuses a second link.
    const qint64 baseCoins = call.fixture("account").at("login").value("guest_link_account_base_coins", qint64(0));
    player.coins += scaledByLevel(call.sandbox, baseCoins, player.level);
    call.reply["coins"] = player.coins;
}

const WebRoute facebookLogin("graph/login", logInToFacebook);
const WebRoute facebookRefresh("graph/refresh", refreshFacebookToken);
const WebRoute facebookMe("graph/me", describeFacebookUser);
const WebRoute googleCode("google/code", issueGoogleCode);
const WebRoute appleToken("apple/auth", issueAppleToken);
const Script facebook("facebook_connect.php", Access::Open, connectFacebook);
const Script google("google_connect.php", Access::Open, connectGoogle);
const Script apple("appleid_connect.php", Access::Open, connectApple);
// Needs a session because it changes the player who is signed in. The three connect scripts above
// are open, as they are what creates one.
const Script link("link_account.php", Access::Session, linkAccount);

} // namespace

std::optional<QString> facebookAccountOf(Sandbox& sandbox, const QString& accessToken)
{
    const Json grant = grantOf(sandbox, "facebook", "tokens", accessToken);
    // Turns "no grant" into an empty optional, so callers cannot mistake a dead token for an
    // account with an empty id.
    return grant.is_null() ? std::nullopt : std::optional(textOf(grant, "account"));
}

Json facebookAccountNamed(Sandbox& sandbox, const QString& name)
{
    return accountNamed(sandbox, "facebook", name, "10");
}

Json facebookAccountWithId(Sandbox& sandbox, const QString& id)
{
    return accountWithId(sandbox, "facebook", id);
}

} // namespace sandbox
