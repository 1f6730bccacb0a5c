// Facebook's friend lists and app requests, and the backend's invites and gifts between friends. The friendships are
// the "friends" of the shared document "facebook", the requests its "requests"; what a player has invited, gifted
// and received is in the player's "friends". The circles of fixtures/friends.json come into being the first time one
// of their accounts asks for its friends, and its gifts the first time its player looks for gifts.
#include "sandbox/friends/Friends.h"

#include "sandbox/account/Networks.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/http/Login.h"
#include "sandbox/http/WebRoute.h"

namespace sandbox {
namespace {

// Both go only into the query of the picture address that entryOf builds.
constexpr int kPictureWidth = 129;
constexpr int kPictureHeight = 126;
// Serves listFriends twice: as the limit when the request gives no positive number, and as the cap
// when the fixture has no "graph_page_size".
constexpr qint64 kDefaultLimit = 5000;

// Gives a reference into the shared document, so a write through it is seen by every later reader.
// A member that does not exist yet comes into being as null when it is asked for with [], so
// callers must cope with null before they append to it.
Json& facebook(Sandbox& sandbox)
{
    return sandbox.players().shared("facebook");
}

std::string key(const QString& text)
{
    return text.toStdString();
}

QString textOf(const Json& json, const char* name)
{
    return json.is_object() ? toText(json.value(name, Json())) : QString();
}

// Compares as strings, so an id stored as a number would not be found. Anything that is not a
// list, null included, holds nothing.
bool holds(const Json& list, const QString& text)
{
    return list.is_array() && std::find(list.begin(), list.end(), Json(key(text))) != list.end();
}

// A missing or null list becomes an empty one first, which lets befriend use it on accounts that
// have no friends yet.
void addOnce(Json& list, const QString& text)
{
    if (!list.is_array())
        list = Json::array();
    if (!holds(list, text))
        list.push_back(key(text));
}

// Writes the friendship on both sides, because friendIdsOf reads only the list of the account it
// is asked about. Repeating it changes nothing, and an account is never its own friend.
void befriend(Sandbox& sandbox, const QString& id, const QString& otherId)
{
    if (id == otherId)
        return;
    Json& friends = facebook(sandbox)["friends"];
    addOnce(friends[key(id)], otherId);
    addOnce(friends[key(otherId)], id);
}

// Playing is not stored with the friendship: it is looked up each time, so a friend who gets a
// player later moves from the invitable friends to the playing ones.
bool plays(Sandbox& sandbox, const QString& accountId)
{
    return sandbox.players().findByLogin("facebook", accountId).has_value();
}

// Gives the player already linked to the account, or else makes one, so a second call for the same
// account returns the same id.
QString makeFacebookPlayer(Sandbox& sandbox, const Json& account)
{
    const QString accountId = textOf(account, "id");
    if (const std::optional<QString> known = sandbox.players().findByLogin("facebook", accountId))
        return *known;
    const QString id = createPlayer(sandbox);
    // The link is what findByLogin, and so plays(), goes by, while facebookIdOf reads "network"
    // and "network_id" from the player's state. A player needs both to be found by friends and to
    // act as this account.
    sandbox.players().link(id, "facebook", accountId);
    Player& player = sandbox.players().edit(id);
    player.name = textOf(account, "name");
    player.state("account")["network"] = "facebook";
    player.state("account")["network_id"] = key(accountId);
    return id;
}

/// The circle's friends by name: the named ones, then the generated ones from the fixture's name lists.
std::vector<std::pair<QString, bool>> friendsOfCircle(const Json& fixture, const Json& circle)
{
    std::vector<std::pair<QString, bool>> friends;
    for (const Json& entry : circle.value("friends", Json::array()))
        friends.push_back({textOf(entry, "name"), entry.value("plays", false)});
    const Json& firstNames = fixture.at("first_names");
    const Json& lastNames = fixture.at("last_names");
    // Counts on across the groups, so a second group goes on with new names where the first one
    // stopped.
    size_t made = 0;
    for (const Json& group : circle.value("generated", Json::array())) {
        for (qint64 i = 0; i < group.value("count", qint64(0)); ++i, ++made) {
            // The first name changes at every step and the last name after each full round of
            // first names. With 3 first names and 2 last names, number 2 is third and first,
            // number 3 is first and second, and number 6 is the same name as number 0. Neither
            // list may be empty when a group has a count.
            const QString name = toText(firstNames.at(made % firstNames.size())) + ' ' +
                                 toText(lastNames.at(made / firstNames.size() % lastNames.size()));
            friends.push_back({name, group.value("plays", false)});
        }
    }
    return friends;
}

/// Brings the fixture's circles of this account into being, once.
void makeCircles(Sandbox& sandbox, const QString& accountId)
{
    const Json account = facebookAccountWithId(sandbox, accountId);
    const QString name = textOf(account, "name");
    // The mark goes by the account's name, the same thing that the circles list. An account
    // without a name returns before the mark is touched.
    if (name.isEmpty() || !sandbox.players().once("facebook", "circle:" + name))
        return;
    const Json& fixture = sandbox.fixtures().get("friends");
    for (const Json& circle : fixture.at("circles")) {
        // A circle can list several accounts, and each of them gets the circle's friends when it
        // is first asked about.
        if (!holds(circle.at("accounts"), name))
            continue;
        for (const auto& [friendName, isPlaying] : friendsOfCircle(fixture, circle)) {
            // The friendship is recorded whether or not the friend plays. Only those marked as
            // playing get a player too, and that alone decides which of the two friend listings
            // they appear in.
            const Json other = facebookAccountNamed(sandbox, friendName);
            befriend(sandbox, accountId, textOf(other, "id"));
            if (isPlaying)
                makeFacebookPlayer(sandbox, other);
        }
    }
}

// Friend lists have to be read through here, since the fixture's circles are built on the way; the
// shared document read directly could lack them. The ids come in the order in which the
// friendships were made.
QStringList friendIdsOf(Sandbox& sandbox, const QString& accountId)
{
    makeCircles(sandbox, accountId);
    QStringList ids;
    const Json& friends = facebook(sandbox)["friends"];
    // For an account without friends at() would throw. The test is also false while "friends" is
    // still null, before anybody has a friend.
    if (!friends.contains(key(accountId)))
        return ids;
    for (const Json& id : friends.at(key(accountId)))
        ids.append(toText(id));
    return ids;
}

/// The Facebook account that the session's player signs in with or linked; empty for any other player.
QString facebookIdOf(const Player& player)
{
    const Json& account = player.state("account");
    const bool isFacebook =
        account.value("network", "") == "facebook" || account.value("link_network", "") == "facebook";
    return isFacebook ? textOf(account, "network_id") : QString();
}

// Actions that send or pay call this before they change anything, so a refusal leaves no trace.
// listGifted and deliverFixtureGifts use facebookIdOf instead, and find nothing for such a player.
QString requireFacebookId(Call& call)
{
    const QString id = facebookIdOf(call.player());
    if (id.isEmpty())
        throw Refusal("no Facebook account");
    return id;
}

// Facebook's side.

HttpResponse answerJson(const Json& body, int status = 200)
{
    return {.status = status, .body = QByteArray::fromStdString(body.dump())};
}

HttpResponse graphError(const QString& message)
{
    return answerJson({{"error", {{"message", key(message)}}}}, 400);
}

// A form field wins over one of the same name in the query.
QString fieldOf(const HttpRequest& request, const QString& name)
{
    return request.form.value(name, request.query.value(name));
}

Json entryOf(Sandbox& sandbox, const Json& account)
{
    // The two arg() calls apply to the last piece only, so a percent sign in the address or the id
    // is not taken for a placeholder. The piece ends up as "/picture?width=129&height=126".
    const QString picture = sandbox.httpUrl() + "graph/" + textOf(account, "id") +
                            QString("/picture?width=%1&height=%2").arg(kPictureWidth).arg(kPictureHeight);
    return {{"id", account.at("id")}, {"name", account.at("name")}, {"picture", {{"data", {{"url", key(picture)}}}}}};
}

/// "me/friends" gives the friends who play, "me/invitable_friends" the others, less "excluded_ids".
HttpResponse listFriends(Sandbox& sandbox, const HttpRequest& request, bool isPlaying)
{
    const std::optional<QString> me = facebookAccountOf(sandbox, fieldOf(request, "access_token"));
    if (!me)
        return graphError("The access token is not valid");
    QStringList excluded;
    if (const QString text = fieldOf(request, "excluded_ids"); !text.isEmpty()) {
        // With exceptions turned off, text that is not JSON gives a discarded value. That is no
        // array either, so broken text and a wrong type get the same error.
        const Json ids = Json::parse(text.toStdString(), nullptr, false);
        if (!ids.is_array())
            return graphError("excluded_ids must be a list of ids");
        for (const Json& id : ids)
            excluded.append(toText(id));
    }
    bool isNumber = false;
    const qint64 asked = fieldOf(request, "limit").toLongLong(&isNumber);
    // As the Graph API does, a page holds no more than its own cap, whatever the limit asked for.
    const qint64 cap = sandbox.fixtures().get("friends").value("graph_page_size", kDefaultLimit);
    // With a cap of 50, asking for 20 gives 20 and asking for 100 gives 50. A missing, zero,
    // negative or unreadable limit counts as 5000 and so gives 50 as well.
    const qint64 limit = std::min(isNumber && asked > 0 ? asked : kDefaultLimit, cap);

    Json data = Json::array();
    bool hasMore = false;
    // Listing can write: the first look at an account's friends may make accounts, friendships and
    // players.
    sandbox.players().transaction([&] {
        for (const QString& id : friendIdsOf(sandbox, *me)) {
            if (plays(sandbox, id) != isPlaying || excluded.contains(id))
                continue;
            // Friends beyond a full page are not added, but they show that there is more. With a
            // limit of 2, three matching friends give two entries and a next link, while exactly
            // two give no link.
            if (qint64(data.size()) < limit)
                data.push_back(entryOf(sandbox, facebookAccountWithId(sandbox, id)));
            else
                hasMore = true;
        }
    });
    // The links to the next page carry the caller's token, as the Graph API's do.
    Json paging = {{"cursors", {{"before", "start"}, {"after", key(QString::number(data.size()))}}}};
    if (hasMore) {
        paging["next"] = key(sandbox.httpUrl() + request.script + "?access_token=" + fieldOf(request, "access_token") +
                             "&limit=" + QString::number(limit) + "&after=" + QString::number(data.size()));
    }
    return answerJson({{"data", data}, {"paging", paging}});
}

/// Records an app request to friends of the sender, and answers with its id.
HttpResponse sendAppRequest(Sandbox& sandbox, const HttpRequest& request)
{
    const std::optional<QString> me = facebookAccountOf(sandbox, fieldOf(request, "access_token"));
    if (!me)
        return graphError("The access token is not valid");
    const QStringList to = fieldOf(request, "to").split(',', Qt::SkipEmptyParts);
    if (to.isEmpty())
        return graphError("An app request needs someone to go to");
    // The lambda cannot answer the request itself, so it leaves its error here for after the
    // transaction.
    std::optional<HttpResponse> refusal;
    Json sent;
    sandbox.players().transaction([&] {
        // All recipients are checked before anything is written, so one stranger among them
        // refuses the whole request and none of it is recorded.
        const QStringList friends = friendIdsOf(sandbox, *me);
        for (const QString& id : to) {
            if (!friends.contains(id)) {
                refusal = graphError("Only friends can get an app request");
                return;
            }
        }
        Json& requests = facebook(sandbox)["requests"];
        if (!requests.is_array())
            requests = Json::array();
        // The first request gets 1000000000 and the third 1000000002. The ids stay unique because
        // requests are only ever appended; removing one would make the next id a repeat.
        const QString id = QString::number(1'000'000'000 + qint64(requests.size()));
        sent = {
            {"id", key(id)}, {"from", key(*me)}, {"to", Json::array()}, {"message", key(fieldOf(request, "message"))}};
        // Stored as separate ids, because recipientsOf looks for each one in this list.
        for (const QString& recipient : to)
            sent["to"].push_back(key(recipient));
        requests.push_back(sent);
    });
    if (refusal)
        return *refusal;
    return answerJson({{"request", sent.at("id")}, {"to", key(to.join(','))}});
}

// The backend's side.

/// The request's "to", which must all have had the app request that "request_id" names from this player.
QStringList recipientsOf(Call& call, const QString& me)
{
    // The caller may name only some of the original recipients, but one id that was not among them
    // refuses the whole call. An id given twice is returned twice, so callers mark each friend as
    // they go.
    const QString requestId = call.text("request_id");
    const QStringList to = call.text("to").split(',', Qt::SkipEmptyParts);
    for (const Json& sent : facebook(call.sandbox)["requests"]) {
        if (textOf(sent, "id") != requestId)
            continue;
        // Another player's request is refused in the same words as one that does not exist.
        if (textOf(sent, "from") != me)
            break;
        for (const QString& id : to) {
            if (!holds(sent.at("to"), id))
                throw Refusal("not sent to " + id);
        }
        return to;
    }
    throw Refusal("no such request");
}

// Whole days by integer division: second 86399 is day 0 and second 86400 is day 1. The daily gift
// limit therefore ends when the day turns, not 24 hours after the last gift.
qint64 today(Call& call)
{
    return call.now() / kSecondsPerDay;
}

// Copies the balance as it is now, so it has to come after the coins are added.
void answerBalance(Call& call)
{
    call.reply["update"]["score"]["coins"] = call.player().coins;
}

void listInvited(Call& call)
{
    const Json& invited = call.player().state("friends").value("invited", Json::object());
    int index = 0;
    // The entries go straight into the reply under the keys "0", "1" and so on, not into a list.
    for (const auto& [id, name] : invited.items())
        call.reply[std::to_string(index++)] = {{"id", id}, {"name", name}};
}

/// Pays once for each friend who does not play and is invited here for the first time.
void createInvite(Call& call)
{
    const QString me = requireFacebookId(call);
    const QStringList friends = friendIdsOf(call.sandbox, me);
    Json& invited = call.player().state("friends")["invited"];
    const qint64 reward = call.fixture("friends").at("invite_coins").get<qint64>();
    Json approved = Json::array();
    for (const QString& id : recipientsOf(call, me)) {
        // Friends who do not qualify are passed over without an error. As each one is marked
        // inside the loop, an id that is given twice is paid once.
        if (!friends.contains(id) || plays(call.sandbox, id) || invited.contains(key(id)))
            continue;
        invited[key(id)] = facebookAccountWithId(call.sandbox, id).at("name");
        approved.push_back(key(id));
    }
    // With a reward of 100 and four recipients, of whom one plays and one was invited before, two
    // are approved and 200 coins are paid.
    const qint64 coins = reward * qint64(approved.size());
    call.player().coins += coins;
    call.reply["apprved_list"] = approved;
    call.reply["coins_all_invite"] = coins;
    answerBalance(call);
}

/// The day on which each friend last had a gift from the player.
Json& giftedOf(Player& player)
{
    Json& gifted = player.state("friends")["gifted"];
    // createGiftRequest calls value() on this, which throws on anything but an object.
    if (!gifted.is_object())
        gifted = Json::object();
    return gifted;
}

void listGifted(Call& call)
{
    Json gifted = Json::array();
    const QString me = facebookIdOf(call.player());
    const Json& sentOn = giftedOf(call.player());
    for (const Json& id : call.json().value("friend_ids", Json::array())) {
        const auto found = sentOn.find(toText(id).toStdString());
        // An entry from an earlier day stays in the document but no longer counts, so that friend
        // can have a gift again.
        if (!me.isEmpty() && found != sentOn.end() && *found == today(call))
            gifted.push_back(toText(id).toStdString());
    }
    call.reply["users_sent"]["gift"] = gifted;
}

// Takes the recipient's player id, not the Facebook id, since the inbox is in that player's own
// state.
void deliverGift(Sandbox& sandbox, const QString& playerId, const QString& requestId, const Json& sender)
{
    Json& inbox = sandbox.players().edit(playerId).state("friends")["inbox"];
    if (!inbox.is_array())
        inbox = Json::array();
    // The number is the gift's place in the inbox: with two gifts waiting, one from request
    // 1000000000 becomes "1000000000-2". It starts again from 0 once acceptGifts has emptied the
    // inbox, so an id is unique only among the gifts waiting together.
    inbox.push_back({{"id", key(requestId + '-' + QString::number(inbox.size()))},
                     {"from", {{"id", sender.at("id")}, {"name", sender.at("name")}}}});
}

/// One gift a day to each friend who plays; the others of the request are passed over.
void createGiftRequest(Call& call)
{
    const QString me = requireFacebookId(call);
    const QStringList friends = friendIdsOf(call.sandbox, me);
    const Json sender = facebookAccountWithId(call.sandbox, me);
    Json& gifted = giftedOf(call.player());
    Json delivered = Json::array();
    for (const QString& id : recipientsOf(call, me)) {
        const std::optional<QString> recipient = call.sandbox.players().findByLogin("facebook", id);
        // The -1 stands for a friend who never had a gift and equals no day.
        if (!friends.contains(id) || !recipient || gifted.value(key(id), qint64(-1)) == today(call))
            continue;
        // Set before the next recipient is looked at, so an id repeated in "to" gets one gift.
        gifted[key(id)] = today(call);
        deliverGift(call.sandbox, *recipient, call.text("request_id"), sender);
        delivered.push_back(key(id));
    }
    call.reply["gifted"] = delivered;
}

/// The gifts that the fixture says this player's friends have sent, delivered once.
void deliverFixtureGifts(Call& call)
{
    const QString me = facebookIdOf(call.player());
    if (me.isEmpty())
        return;
    const QString name = textOf(facebookAccountWithId(call.sandbox, me), "name");
    // Called for its effect alone: the circles exist afterwards, even if the player looks for
    // gifts before asking for friends.
    friendIdsOf(call.sandbox, me);
    for (const Json& gifts : call.fixture("friends").value("gifts", Json::array())) {
        // The name is compared first, so the mark is not used up while the fixture has nothing for
        // this player.
        if (textOf(gifts, "to") != name || !call.once("fixture_gifts"))
            continue;
        for (const Json& from : gifts.at("from"))
            deliverGift(call.sandbox, call.player().id, "fixture", facebookAccountNamed(call.sandbox, toText(from)));
    }
}

Json& inboxOf(Call& call)
{
    // Comes before the inbox is read, so a player who accepts without listing first is paid for
    // the fixture's gifts too.
    deliverFixtureGifts(call);
    Json& inbox = call.player().state("friends")["inbox"];
    if (!inbox.is_array())
        inbox = Json::array();
    return inbox;
}

// Leaves the inbox as it is: a gift is listed until acceptGifts takes it. Its coins are not stored
// with it but come from the fixture at the time of asking.
void listGifts(Call& call)
{

    const qint64 coins = call.fixture("friends").at("gift_coins").get<qint64>();
    Json items = Json::array();
    for (const Json& gift : inboxOf(call))
        items.push_back({{"id", gift.at("id")}, {"from", gift.at("from")}, {"item", {{"coins", coins}}}});
    call.reply["items"] = items;
}

/// Pays every gift received and not yet paid.
void acceptGifts(Call& call)
{
    const qint64 coins = call.fixture("friends").at("gift_coins").get<qint64>();
    Json& inbox = inboxOf(call);
    // Counted before the inbox is emptied. Three gifts of 50 coins add 150, while the reply gives
    // the 50 for one gift and the count of 3; a second call finds nothing and adds 0.
    const qint64 accepted = qint64(inbox.size());
    inbox = Json::array();
    call.player().coins += coins * accepted;
    call.reply["bonus_coins"] = coins;
    call.reply["accepted_requests"] = accepted;
    answerBalance(call);
}

// The two listings differ only in the flag, so between them they cover every friend, each in one
// of the two.
const WebRoute friends("graph/me/friends", [](Sandbox& s, const HttpRequest& r) { return listFriends(s, r, true); });
const WebRoute invitable("graph/me/invitable_friends",
                         [](Sandbox& s, const HttpRequest& r) { return listFriends(s, r, false); });
const WebRoute appRequests("graph/me/apprequests", sendAppRequest);
const Action excluded("get_invite_excluded_ids", listInvited);
const Action invite("create_invite", createInvite);
const Action giftedToday("request_user_ids", listGifted);
const Action gift("create_request", createGiftRequest);
const Action pending("list_requests", listGifts);
const Action accept("accept_request", acceptGifts);

} // namespace

void befriendOnFacebook(Sandbox& sandbox, const QString& name, const QString& otherName)
{
    sandbox.players().transaction([&] {
        befriend(sandbox, textOf(facebookAccountNamed(sandbox, name), "id"),
                 textOf(facebookAccountNamed(sandbox, otherName), "id"));
    });
}

QString facebookPlayerNamed(Sandbox& sandbox, const QString& name)
{
    QString id;
    sandbox.players().transaction([&] { id = makeFacebookPlayer(sandbox, facebookAccountNamed(sandbox, name)); });
    return id;
}

Json facebookAppRequests(Sandbox& sandbox)
{
    Json requests;
    // Copied inside the transaction, so the caller's list does not change with later requests.
    // Before the first request it is null, which is returned as an empty list.
    sandbox.players().transaction([&] { requests = facebook(sandbox)["requests"]; });
    return requests.is_array() ? requests : Json::array();
}

} // namespace sandbox
