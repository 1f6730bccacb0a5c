// The club zone: a player finds, joins, asks to join or creates a club in the zone (ClubMembership.cpp), and talks
// with its members in the club's room. The book holds the rules; these files speak them and tell those concerned.
#include "sandbox/clubs/ClubZone.h"

#include "sandbox/economy/HeldRewards.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/rooms/Guests.h"

namespace sandbox::clubs {

namespace {

// Runs the clubs' game zone: commands are bound to handlers, which ask the shared book for its
// rules inside a transaction and then answer the player or the room. A login opens the room of the
// player's club through roomOf, with the club's robots in it, and joining that room tests
// membership again. Chat is checked and stored in the book, and stored messages are shown to each
// player by what that player has collected. When no player is left, the room and its robots go,
// while the club stays in the book. A room's name carries the club's id, so a handler can find the
// club from the room alone.
constexpr int k_ClubVersion = 1;
/// How often the week's end is looked for.
constexpr qint64 k_SeasonCheckMs = 1000;
// This and the next are the values of "type" in a purchase request; purchaseIcon turns down all
// others before it looks at the price lists.
constexpr int k_IconPurchase = 1;
constexpr int k_EmotionPurchase = 2;
// A chat line without this text is never parsed as JSON.
constexpr auto k_EmotionKey = "[@#Emotion]";
// Only ids above the offset are reduced: 10003 becomes 3, while 10000 stays 10000.
constexpr int k_EmotionIdOffset = 10000;
// Robot ids are drawn from the seven-digit numbers; newRobot draws again when one is taken.
constexpr int k_LowestRobotId = 1'000'000;
constexpr int k_HighestRobotId = 9'999'999;

Array arrayOf(const Json& list)
{
    Array entries;
    for (const Json& entry : list)
        entries.push_back(toData(entry));
    return entries;
}

/// The id of the emotion that a chat line sends, or 0 for a line that is no emotion.
int emotionOf(const QString& text)
{
    if (!text.contains(k_EmotionKey))
        return 0;
    // Exceptions are turned off here, so a line that has the marker but is not valid JSON gives a
    // value that is no object, and the id below stays null.
    const Json record = Json::parse(text.toStdString(), nullptr, false);
    const Json id = record.is_object() ? record.value("id", Json()) : Json();
    // An id sent as text is read with toInt, which gives 0 for text that is no number; the caller
    // takes 0 for no emotion.
    const int number = id.is_number_integer() ? id.get<int>() : toText(id).toInt();
    // Phones of an older catalogue count emotions from 10001.
    return number > k_EmotionIdOffset ? number - k_EmotionIdOffset : number;
}

/// Whether the price list asks coins or chips for that emotion.
bool isPaid(const Json& prices, int emotion)
{
    // One price above 0 is enough. An emotion priced 0 in both currencies, or not on the list,
    // counts as unpaid for and may be sent by any member.
    return std::ranges::any_of(prices, [&](const Json& entry) {
        return entry.at("icon_id") == emotion && (entry.at("price_coins") > 0 || entry.at("price_dinero") > 0);
    });
}

} // namespace

ClubZone::ClubZone(const ZoneSetup& setup) : Zone(setup), m_book(sandbox())
{
    // newRobot opens a transaction inside this one, so seeding relies on transactions that nest.
    sandbox().players().transaction([this] { m_book.seed([this] { return newRobot(); }); });

    serve("get_club_list", &ClubZone::listClubs);
    serve("search_club", &ClubZone::searchClubs);
    serve("get_member_list", &ClubZone::listMembers);
    serve("create_vip_club", &ClubZone::createClub);
    serve("direct_join_club", &ClubZone::joinClub);
    serve("request_join_club", &ClubZone::requestToJoin);
    serve("agree_request", &ClubZone::decideRequest);
    serve("exit_club", &ClubZone::exitClub);
    serve("admin_kick_member", &ClubZone::kickMember);
    serve("comment", &ClubZone::comment);
    serve("purchase_icon", &ClubZone::purchaseIcon);
    serve("donation", &ClubZone::donate);
    serve("update_club_info", &ClubZone::updateClub);
    timers().every(k_SeasonCheckMs, [this] { endSeason(); });
}

const Json& ClubZone::rules() const
{
    return sandbox().fixtures().get("clubs");
}

// Every command goes through this wrapper, so a handler can read fields with throwing calls and
// need not test each one.
void ClubZone::serve(const QString& command, void (ClubZone::*handler)(const Request&))
{
    handle(command, [this, handler](const Request& request) {
        try {
            (this->*handler)(request);
        } catch (const Refusal&) {
            // This clause must stand before the general one, so that a Refusal passes on unchanged
            // and is not reported as a bad request.
            throw;
        } catch (const std::exception& failure) {
            // A field that is missing or of another type.
            request.user.send("erro",
                              {{"mensagem", QString("bad request %1: %2").arg(request.command, failure.what())}});
        }
    });
}

// Draws ids until one belongs neither to a club member nor to a user in the zone. Nothing reserves
// the id: it counts as taken only once the caller has put the robot in a club or in the zone.
Person ClubZone::newRobot()
{
    const auto names = sandbox().fixtures().get("robots").at("names").get<std::vector<QString>>();
    QString id;
    sandbox().players().transaction([&] {
        do
            id = QString::number(random().between(k_LowestRobotId, k_HighestRobotId));
        while (m_book.clubOf(id) || findUser(id));
    });
    return {id, random().pick(names), random().between(5, 60), true};
}

// A user's name in the zone is the player's id; the name shown to others and the level come from
// the stored player, not from the request.
Person ClubZone::personOf(const User& user) const
{
    const Player player = sandbox().players().get(user.name());
    return {player.id, player.name, player.level, false};
}

// Logging in, and coming into a club's room

void ClubZone::onLogin(User& user, const Object& params)
{
    // A login without the field counts as version 0 and is refused.
    if (params.getInt("club_version", 0) != k_ClubVersion)
        throw Refusal("club_version");
    if (!sandbox().players().exists(user.name()))
        throw Refusal("unknown player");
    introduce(sandbox(), user);
}

void ClubZone::afterLogin(User& user)
{
    Object zone;
    sandbox().players().transaction([&] {
        // A club id of 0 means no club, and the room name is then sent empty. For a member, roomOf
        // opens the room if it is not open yet, so the name sent belongs to a room that exists.
        if (const qint64 clubId = m_book.clubOf(user.name()))
            zone.put("roomName", roomOf(clubId).name());
        else
            zone.put("roomName", "");
    });
    Array levels = arrayOf(rules().at("levels"));
    zone.put("club_level_setting", levels);
    zone.put("create_club_coins_required", rules().at("createCoins").get<int>());
    zone.put("create_club_guard_days_collections", rules().at("guardDays").get<std::vector<qint32>>());
    zone.put("club_icon_price_setting", arrayOf(rules().at("icons")));
    zone.put("purchased_icons", purchasedIcons(user.name()));
    user.send("onJoinZone", zone);
}

Object ClubZone::purchasedIcons(const QString& playerId) const
{
    const Player player = sandbox().players().get(playerId);
    // These are the lists that purchaseIcon fills; one that is not there yet is sent empty.
    const Json& bought = player.state("clubs");
    return {{"club_icon", bought.value("icons", std::vector<qint32>{})},
            {"smile_icon", bought.value("emotions", std::vector<qint32>{})}};
}

Room& ClubZone::roomOf(qint64 clubId)
{
    const QString name = ClubBook::roomNameOf(clubId);
    // An open room is returned as it is, so its robots are added and started only once.
    if (Room* room = findRoom(name))
        return *room;
    Object variables;
    std::vector<std::pair<QString, QString>> robots;
    // The variables and robots are copied out here, because the room is made after the transaction
    // and the club's record is not used beyond it.
    sandbox().players().transaction([&] {
        Json* club = m_book.find(clubId);
        if (!club)
            throw Refusal("clubNotExist");
        // The event is renewed before the variables are read, so that the room does not open with
        // an outdated one.
        m_book.renewEvent(*club);
        variables = m_book.roomVariables(*club);
        for (const Json& member : club->at("members")) {
            if (member.at("robot").get<bool>())
                robots.emplace_back(member.at("user_id").get<QString>(), member.at("name").get<QString>());
        }
    });
    Room& room = createRoom({.name = name, .maxUsers = 200, .isGame = false, .variables = variables});
    // A robot already in the zone is used again, not added a second time under the same id.
    for (const auto& [id, robotName] : robots)
        join(findUser(id) ? *findUser(id) : addRobot(id, {{"name", robotName}}), room);
    startRobots(room, clubId);
    return room;
}

void ClubZone::onJoin(User& user, Room& room)
{
    const qint64 clubId = ClubBook::idOfRoom(room.name());
    bool isMember = false;
    // Robots pass this test too. A club that is no longer in the book leaves isMember false, which
    // also guards the lookup of the club further down.
    sandbox().players().transaction([&] {
        const Json* club = m_book.find(clubId);
        isMember = club && m_book.clubOf(user.name()) == clubId;
    });
    if (!isMember)
        throw Refusal("not a member");
    if (user.isRobot())
        return;
    Object variables;
    DonationPeriod period;
    sandbox().players().transaction([&] {
        const Player player = sandbox().players().get(user.name());
        period = donationPeriod(player, *m_book.find(clubId));
        variables = donationVariables(player, period);
    });
    user.presetVariables(variables);
    // Only a player who has donated has something to get back. A period that starts at second
    // 1,000 brings the donations back at 87,400, one day later.
    if (period.made > 0)
        bringDonationsBack(room, user.name(), period.start + kSecondsPerDay);
}

void ClubZone::afterJoin(User& user, Room& room)
{
    if (user.isRobot())
        return;
    const qint64 clubId = ClubBook::idOfRoom(room.name());
    Object welcome;
    sandbox().players().transaction([&] {
        const Json* club = m_book.find(clubId);
        Array members;
        for (const Json& member : club->at("members"))
            members.push_back(m_book.memberRecord(member));
        welcome.put("club_members", members);
        welcome.put("messages", historyFor(*club, user.name()));
    });
    welcome.put("level_coins_multi", rules().at("donation").at("levelCoinsMulti").get<double>());
    welcome.put("smile_icon_price_setting", arrayOf(rules().at("emotions")));
    welcome.put("purchased_icons", purchasedIcons(user.name()));
    user.send("on_user_join_club", welcome);
}

// A robot's leaving never closes a room, so the removals in closeRoom cannot set off a second
// closing.
void ClubZone::afterLeave(User& user, Room& room)
{
    if (!user.isRobot() && !room.hasPlayers())
        closeRoom(room);
}

// The robots are removed from the zone and not just from the room; roomOf adds them again from the
// club's member list when the room next opens.
void ClubZone::closeRoom(Room& room)
{
    for (User* member : room.users()) {
        if (member->isRobot())
            removeUser(*member);
    }
    removeRoom(room);
}

Array ClubZone::historyFor(const Json& club, const QString& viewerId) const
{
    const Player viewer = sandbox().players().get(viewerId);
    Array messages;
    for (const Json& message : club.at("messages"))
        messages.push_back(messageFor(message, viewer));
    return messages;
}

/// A reward shows collected to the member who has collected it, and to one who joined after it was given.
Object ClubZone::messageFor(const Json& message, const Player& viewer)
{
    // The change is made to a copy, because the book's message is shared and "is_confirm" differs
    // from viewer to viewer.
    Json shown = message;
    if (message.at("bonus_amount").get<qint64>() > 0 && !isClubRewardHeld(viewer, message.at("id")))
        shown["is_confirm"] = true;
    Object record = toData(shown).asObject();
    // The id is put in again explicitly as a 64-bit number, in place of what toData made of it.
    record.put("id", message.at("id").get<qint64>());
    return record;
}

// Each player is sent a list of their own, since messageFor depends on the viewer. The fields of
// `extra` go along in the same push, and robots and `except` are passed over.
void ClubZone::pushMessages(Room& room, const std::vector<Json>& messages, const Object& extra, const User* except)
{
    for (User* user : room.users()) {
        if (user->isRobot() || user == except)
            continue;
        Array shown;
        sandbox().players().transaction([&] {
            const Player viewer = sandbox().players().get(user->name());
            for (const Json& message : messages)
                shown.push_back(messageFor(message, viewer));
        });
        Object push = extra;
        push.put("timely_messages", shown);
        user->send("timely_messages", push);
    }
}

std::vector<Json> ClubZone::messagesSince(qint64 clubId, std::size_t count)
{
    const Json* club = m_book.find(clubId);
    if (!club)
        return {};
    const Json& all = club->at("messages");
    // Taking the smaller number keeps the start inside the list: 3 asked of 10 gives the last
    // three, oldest first, and 3 asked of 2 gives both.
    return {all.end() - qint64(std::min(count, all.size())), all.end()};
}

void ClubZone::refreshRoom(qint64 clubId)
{
    Room* room = findRoom(ClubBook::roomNameOf(clubId));
    if (!room)
        return;
    Object count;
    sandbox().players().transaction([&] {
        if (const Json* club = m_book.find(clubId))
            count = {{"current_members", int(club->at("members").size())}};
    });
    // The count stays empty when the club is gone, and the room's variables are then left alone.
    if (!count.isEmpty())
        room->setVariables(count);
}

/// Runs the change in one transaction; a refusal undoes it and answers the command with "result" false.
bool ClubZone::attempt(const Request& request, Object refusal, const std::function<void()>& change,
                       const char* resultKey)
{
    try {
        // Only a Refusal is answered here; other exceptions go on to the wrapper in serve, which
        // reports a bad request.
        sandbox().players().transaction(change);
        return true;
    } catch (const Refusal& why) {
        refusal.put(resultKey, false);
        refusal.put("message", QString(why.what()));
        request.reply(refusal);
        // The reply has already been sent, so a caller that gets false must return without
        // another.
        return false;
    }
}

// Gives 0 for a request from outside a room, the same number that clubOf gives for a player in no
// club.
qint64 ClubZone::clubIdOf(const Request& request) const
{
    return request.room ? ClubBook::idOfRoom(request.room->name()) : 0;
}

// Chat

bool ClubZone::onPublicMessage(User& sender, Room& room, const QString& text)
{
    const qint64 clubId = ClubBook::idOfRoom(room.name());
    bool isMember = false;
    bool isUnpaid = false;
    // The checks and the storing share one transaction, and an early return skips say, so a line
    // that is turned down never enters the club's history.
    sandbox().players().transaction([&] {
        Json* club = m_book.find(clubId);
        const Json* member = club ? m_book.memberOf(*club, sender.name()) : nullptr;
        if (!member)
            return;
        isMember = true;
        // A paid emotion is its buyer's to send; the robots' own are on the house.
        if (const int emotion = emotionOf(text); emotion != 0 && !sender.isRobot()) {
            const Json& bought = sandbox().players().get(sender.name()).state("clubs").value("emotions", Json::array());
            isUnpaid = isPaid(rules().at("emotions"), emotion) && !ClubBook::holds(bought, emotion);
            if (isUnpaid)
                return;
        }
        m_book.say(clubId, {sender.name(), member->at("name"), member->at("level"), sender.isRobot()}, text);
    });
    // Only a member hears why the line was stopped; for a sender who is no member isUnpaid is
    // still false and no message is sent.
    if (isUnpaid)
        sender.send("erro", {{"mensagem", "emotion not bought"}});
    return isMember && !isUnpaid;
}

// Icons

/// Club icons are bought anywhere, the chat's emotions only in one's club room; each is paid for once, and an emotion
/// bought is sent as often as its owner likes.
void ClubZone::purchaseIcon(const Request& request)
{
    const int iconId = request.params.getInt("icon_id");
    const int type = request.params.getInt("type");
    if (type != k_IconPurchase && type != k_EmotionPurchase)
        return request.user.send("erro", {{"mensagem", "purchase_icon: no such kind of item"}});
    const bool isEmotion = type == k_EmotionPurchase;
    qint64 ownClub = 0;
    sandbox().players().transaction([&] { ownClub = m_book.clubOf(request.user.name()); });
    // The room is tested on its own because a player in no club and outside a room would otherwise
    // match, 0 against 0.
    if (isEmotion && (!request.room || ownClub != clubIdOf(request)))
        return request.user.send("erro", {{"mensagem", "purchase_icon: emotions are sold in one's club room"}});
    // Stays null for an unknown id. That is refused inside attempt, so the client gets the usual
    // reply with "result" false.
    const Json* price = nullptr;
    for (const Json& entry : rules().at(isEmotion ? "emotions" : "icons")) {
        if (entry.at("icon_id") == iconId)
            price = &entry;
    }
    qint64 coins = 0;
    qint64 chips = 0;
    if (!attempt(request, {}, [&] {
            if (!price)
                throw Refusal(isEmotion ? "clubEmotionNotExist" : "clubIconNotExist");
            Player& player = sandbox().players().edit(request.user.name());
            Json& bought = player.state("clubs")[isEmotion ? "emotions" : "icons"];
            // A first purchase finds no list under this key, and an array is needed for the search
            // and the push below.
            if (bought.is_null())
                bought = Json::array();
            // Ownership is tested before anything is spent, so asking twice for one item costs
            // nothing more.
            if (ClubBook::holds(bought, iconId))
                throw Refusal(isEmotion ? "clubEmotionBought" : "clubIconBought");
            if (!player.spendCoins(price->at("price_coins")))
                throw Refusal("notEnoughCoins");
            // Coins may already be spent at this point. For an item of 100 coins and 5 chips, a
            // player short of chips is refused, and the undone transaction gives the 100 coins
            // back.
            if (!player.spendChips(price->at("price_dinero")))
                throw Refusal("notEnoughChips");
            bought.push_back(iconId);
            // The balances are copied out for the reply, which is sent after the transaction.
            coins = player.coins;
            chips = player.chips;
        }))
        return;
    request.reply({{"result", true}, {"balance", coins}, {"hardCurrency", chips}, {"icon_id", iconId}, {"type", type}});
}

// Season.cpp asks for the zone by this same name, so the two must change together.
const ZoneNamed<ClubZone> zone("VevAdez");

} // namespace sandbox::clubs
