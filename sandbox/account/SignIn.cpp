// The status, guest accounts, the account's part of the login reply, and leaving.
#include "sandbox/http/Language.h"
#include "sandbox/http/Login.h"
#include "sandbox/http/WebRoute.h"

#include <QUuid>

namespace sandbox {
namespace {

const QString kLoopback = "127.0.0.1";

Json& accountOf(Player& player)
{
    return player.state("account");
}

void answerStatus(Call& call)
{
    call.reply.update(call.fixture("account").at("status"));
}

void issueGuestToken(Call& call)
{
    // The device id only has to be there. It is not stored, so a second call from the same device
    // makes another player.
    if (call.text("device_id").isEmpty()) {
        call.reply.update({{"status", "error"}, {"message", "no device id"}});
        return;
    }
    // Not from the sandbox's seeded dice: the token is all that guards the account.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // The player is made here and not at the first connect. The token is the sole login linked to
    // it, so an app that loses the token cannot reach this guest again.
    call.sandbox.players().link(createPlayer(call.sandbox), "guest", token);
    call.reply["token"] = token;
}

void connectGuest(Call& call)
{
    const std::optional<QString> playerId = call.sandbox.players().findByLogin("guest", call.text("token"));
    if (!playerId)
        throw Refusal("unknown token");
    // The player has existed since issueGuestToken(), so whether this is the first sign-in has to
    // be asked separately.
    logInAs(call, *playerId, call.sandbox.players().once(*playerId, "first sign-in"));
}

void openAccount(Sandbox& sandbox, Player& player)
{
    const Json& rules = sandbox.fixtures().get("account");
    player.name = "Guest " + player.id;
    // Added, not set, so coins and chips that another block gives a new player are kept.
    player.coins += rules.at("starting_coins").get<qint64>();
    player.chips += rules.at("starting_chips").get<qint64>();
    // Replaces the whole document, so it has to run before logInWithAccount() adds the network.
    // Both keys must be set, because the login reply reads them with at(), which throws when they
    // are missing.
    accountOf(player) = {{"is_block", false}, {"camera_call", rules.at("starting_camera_call")}};
}

Json settingsFor(Call& call)
{
    const Sandbox& sandbox = call.sandbox;
    Json settings = {{"sfs_ip", kLoopback},
                     {"sfs_port", sandbox.gamePort()},
                     {"club_sfs_ip", kLoopback},
                     {"club_sfs_port", sandbox.gamePort()},
                     {"srs_ip", kLoopback},
                     {"srs_port", sandbox.mediaPort()},
                     {"camera_call", accountOf(call.player()).at("camera_call")}};
    // Merged last, so a key in the fixture's settings overrides the value worked out above.
    settings.update(call.fixture("account").at("settings"));
    return settings;
}

void describeAccount(Call& call)
{
    const Json& rules = call.fixture("account");
    Player& player = call.player();
    // The other blocks of the reply speak the language that the sign-in names.
    if (call.has("locale"))
        keepLanguage(player, call.text("locale"));
    // The fixture's part goes in first, so the player's own values below win where a key is in
    // both.
    call.reply.update(rules.at("login"));
    // "is_link" follows linkAccount() alone: a player who came in through a network from the start
    // has no "link_network" and is sent as not linked.
    call.reply.update({{"user", {{"id", player.id}}},
                       {"guest", {{"id", player.id}}},
                       {"share_id", player.id},
                       {"is_link", accountOf(player).contains("link_network")},
                       {"link_network", accountOf(player).value("link_network", "")},
                       {"is_block", accountOf(player).at("is_block")},
                       {"init_coins", rules.at("starting_coins")},
                       {"init_chips", rules.at("starting_chips")},
                       {"cdn_host", call.sandbox.httpUrl() + "players/"},
                       {"external_contents", {{"action_name", "regular"}, {"list", Json::array()}}}});
    // Assigned as a whole, which would wipe whatever another block had put there before.
    call.reply["mobile_data"] = {{"settings", settingsFor(call)}, {"enable_rate_us", rules.at("enable_rate_us")}};
}

void saveSettings(Call& call)
{
    // Only what the request names is changed, so the app can send one setting by itself.
    Json& account = accountOf(call.player());
    if (call.has("lang"))
        keepLanguage(call.player(), call.text("lang"));
    if (call.has("camera_call"))
        account["camera_call"] = call.number("camera_call") == 0 ? 0 : 1;
}

/// Keeps the first of each kind, which is all that the milestones of a new player need.
void saveActionLog(Call& call)
{
    // emplace() does nothing when the key is there: a type logged at 100 and again at 200 keeps
    // 100.
    accountOf(call.player())["milestones"].emplace(call.text("type").toStdString(), call.now());
}

void saveReferrer(Call& call)
{
    // Kept by device in a shared document, because this script is open and there may be no player
    // yet. A later report from the same device replaces the earlier one.
    call.sandbox.players().shared("installs")[call.text("device_id").toStdString()] = {
        {"type", call.text("type")}, {"referrer", call.text("referrer")}};
    call.reply["status"] = "success";
}

void saveLoginWish(Call& call)
{
    // Kept by address; the last name given for it stays.
    call.sandbox.players().shared("login_wishes")[call.text("email").toStdString()] = call.text("full_name");
}

/// The page that the settings link to. A real backend serves its lawyers' text; this one says what the sandbox keeps.
HttpResponse privacyPolicy(Sandbox&, const HttpRequest&)
{
    // Static, so the page is built once and each response shares its bytes.
    static const QByteArray page =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Privacy policy</title></head>\n"
        "<body><h1>Privacy policy</h1>\n"
        "<p>This sandbox keeps each player's game state, contact details and answers in a local database on this "
        "machine, and sends nothing anywhere. Deleting the account removes all of it.</p>\n</body></html>\n";
    return {.body = page, .contentType = "text/html; charset=utf-8"};
}

const WebRoute privacy("privacy-policy.htm", privacyPolicy);
const Script status("mobile/status.htm", Access::Open, answerStatus);
const Script guestToken("get_guest_token.php", Access::Open, issueGuestToken);
const Script guestConnect("guest_connect.php", Access::Open, connectGuest);
const Script referrer("mobile_user_install_update.php", Access::Open, saveReferrer);
const Script logger("logger.php", Access::Open, saveLoginWish);
// First, since the other blocks add to its "mobile_data" and "external_contents".
const LoginBlock account("account", {.order = -1000, .newPlayer = openAccount, .reply = describeAccount});
const Action settings("settings", saveSettings);
const Action actionLog("save_action_log", saveActionLog);
// Ends the session only; the player and its logins stay, so the same token or network account can
// sign in again.
const Action logout("logout", [](Call& call) { call.sandbox.players().closeSession(call.player().id); });
// The id is copied because the original lives inside the player that remove() is about to destroy.
const Action deletion("delete_user", [](Call& call) { call.sandbox.players().remove(QString(call.player().id)); });

} // namespace
} // namespace sandbox
