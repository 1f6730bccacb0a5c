/*
 * Keeps the clubs in one shared JSON document and applies the rules of founding, joining, deciding
 * requests, leaving and chatting to it. A public call finds its club, throws `Refusal` when a rule
 * forbids the change, then edits the record and usually posts a notice into the club's chat.
 * Membership is written twice, in the club's "members" and in the book's "memberOf", and
 * `addMember` and `removeMember` keep the two in step. Limits, prices and notice texts come from
 * the "clubs" fixture. Many methods hand out references into the live document, so they must not
 * be kept over a change to the list they point into.
 */
#include "sandbox/clubs/ClubBook.h"

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/frame/Failure.h"
#include "sandbox/frame/Fixtures.h"

namespace sandbox::clubs {

namespace {

constexpr int k_NameMin = 2;
constexpr int k_NameMax = 15;
// The prefixes of a notice's text fields, such as "en_message", and also the keys under which the
// fixture holds those texts.
constexpr auto k_Languages = {"en", "pt", "es", "ph"};

// JSON objects are keyed by text, so club 12 is found under "12" in "clubs" and in "departures"
// alike.
std::string key(qint64 id)
{
    return std::to_string(id);
}

} // namespace

ClubBook::ClubBook(Sandbox& sandbox) : m_sandbox(sandbox) {}

Json& ClubBook::document()
{
    // All its keys from the start: adding one would end the references into the others.
    Json& book = m_sandbox.players().shared("clubs");
    // The presence of "clubs" stands for the whole layout. A key added to the list below therefore
    // reaches new documents, but not one that is already laid out.
    if (!book.contains("clubs")) {
        for (const char* part : {"clubs", "memberOf", "departures", "founders"})
            book[part] = Json::object();
        // Ids begin at 1, which leaves 0 free to mean "no club" in `clubOf` and `idOfRoom`.
        book["nextId"] = 1;
        book["nextMessageId"] = 1;
        book["seeded"] = false;
    }
    return book;
}

const Json& ClubBook::rules()
{
    return m_sandbox.fixtures().get("clubs");
}

void ClubBook::seed(const std::function<Person()>& newRobot)
{
    if (document().at("seeded").get<bool>())
        return;
    document()["seeded"] = true;
    for (const Json& entry : rules().at("seed")) {
        const Person owner = newRobot();
        const qint64 id = create(owner, entry.at("name"), entry.at("symbol_id"), entry.at("guard_days"),
                                 entry.at("join_type"), entry.at("describe"));
        // `create` has laid out the keys set here, so the assignments replace values and add
        // nothing to the record. The level comes straight from the fixture and is not earned
        // through donations, whose total stays 0.
        Json& club = clubAt(id);
        club["level"] = entry.at("level");
        club["category_id"] = entry.at("category_id");
        club["league_points"] = entry.value("league_points", 0);
        // Counts from 1 because `create` has already added the owner: 5 members means four more
        // robots. `addMember` does not look at the limit, so the fixture has to keep within it.
        for (int count = 1; count < entry.at("members").get<int>(); ++count)
            addMember(club, newRobot());
        // A history of every kind of message, oldest first, in turn from each member.
        const int history = entry.at("history");
        for (int index = 0; index < history; ++index) {
            // Goes round the members: with 5 of them, index 6 speaks for the member at position 1.
            const Json& member = club.at("members").at(index % club.at("members").size());
            const Person from{member.at("user_id"), member.at("name"), member.at("level"), true};
            // Runs through the numbers 1 to 20 and starts again, so index 20 gives type 1 once
            // more. The numbers that `Notice` does not name come up too, and `post` needs fixture
            // texts for each number but 6. Join requests are marked as confirmed, since no entry
            // in "requests" stands behind them.
            const auto type = Notice(index % 20 + 1);
            if (type == Notice::Normal)
                say(id, from, QString("Message %1 of the night").arg(index + 1));
            else
                post(id, type, from, {{"is_confirm", type == Notice::RequestJoinClub}});
        }
    }
}

// The pointer leads into the document and is null for an unknown id. It ends when `leave` closes
// the club.
Json* ClubBook::find(qint64 clubId)
{
    Json& all = document()["clubs"];
    const auto found = all.find(key(clubId));
    return found == all.end() ? nullptr : &*found;
}

// For callers that cannot go on without the club: a missing one becomes a refusal, where `find`
// gives null.
Json& ClubBook::clubAt(qint64 clubId)
{
    if (Json* club = find(clubId))
        return *club;
    throw Refusal("clubNotExist");
}

// Reads the "memberOf" index, which spares a search through the members of all clubs.
qint64 ClubBook::clubOf(const QString& userId)
{
    return document()["memberOf"].value(userId.toStdString(), qint64(0));
}

// "club_12" gives 12. Another prefix, or a rest that is not a number, gives 0, which no club has
// as its id.
qint64 ClubBook::idOfRoom(const QString& roomName)
{
    return roomName.startsWith("club_") ? roomName.mid(5).toLongLong() : 0;
}

// The last row at or below the club's level wins, so the fixture's rows must rise by level. With
// rows for levels 1 and 3, a club of level 2 gets the limit of level 1. Without a fitting row the
// limit is 0, and the club counts as full.
int ClubBook::maxMembers(const Json& club)
{
    int most = 0;
    for (const Json& row : rules().at("levels")) {
        if (row.at("level").get<int>() <= club.at("level").get<int>())
            most = row.at("max_members");
    }
    return most;
}

void ClubBook::levelUp(Json& club)
{
    // One pass can raise several levels, because the comparison reads the level just set. If level
    // 2 needs 100 and level 3 needs 500, a club of level 1 with 600 goes to 2 and then to 3. This
    // too relies on rows in rising order. The total is compared, not used up.
    for (const Json& row : rules().at("levels")) {
        const int level = row.at("level");
        if (level == club.at("level").get<int>() + 1 &&
            club.at("donation").get<qint64>() >= row.at("donation").get<qint64>())
            club["level"] = level;
    }
}

bool ClubBook::isFull(const Json& club)
{
    return int(club.at("members").size()) >= maxMembers(club);
}

// The pointer leads into the "members" array, so adding or removing a member ends it.
Json* ClubBook::memberOf(Json& club, const QString& userId)
{
    for (Json& member : club.at("members")) {
        if (member.at("user_id").get<QString>() == userId)
            return &member;
    }
    return nullptr;
}

// All the checks come before the first write, and the founder becomes the first member and owner.
qint64 ClubBook::create(const Person& founder, const QString& name, int symbolId, int guardDays, int joinType,
                        const QString& describe)
{
    Json& book = document();
    if (clubOf(founder.id))
        throw Refusal("alreadyJoinedClub");
    // The rule binds players; the house's own clubs, made by robots, may have longer names.
    if (!founder.isRobot && (name.size() < k_NameMin || name.size() > k_NameMax))
        throw Refusal("clubNameInvalid");
    // Names are compared without regard to case, against the robots' clubs too: "Aces" is refused
    // while "ACES" exists.
    for (const Json& club : book["clubs"]) {
        if (club.at("name").get<QString>().compare(name, Qt::CaseInsensitive) == 0)
            throw Refusal("clubNameExist");
    }
    if (!holds(rules().at("guardDays"), guardDays))
        throw Refusal("guardDaysInvalid");
    if (joinType != int(JoinType::Join) && joinType != int(JoinType::Request))
        throw Refusal("joinTypeInvalid");
    // The entry outlives the club, since `leave` does not clear it when the club closes. A player
    // thus founds one club, and closing it does not give the right back.
    if (!founder.isRobot && book["founders"].contains(founder.id.toStdString()))
        throw Refusal("alreadyCreatedClub");

    // A running number, not the count of clubs, so a closed club's id is not given out again.
    // Otherwise old entries in "departures" would hold players back from a different club.
    const qint64 id = book.at("nextId");
    book["nextId"] = id + 1;
    if (!founder.isRobot)
        book["founders"][founder.id.toStdString()] = m_sandbox.now();
    const Json& donation = rules().at("donation");
    // The record gets its full layout here, as other methods read its fields with `at`, which
    // throws for a missing key. The hash pads the id to six digits: 42 becomes "c000042". The
    // donation limits are copied from the fixture, so a later change there does not reach clubs
    // that exist already.
    book["clubs"][key(id)] = {{"id", id},
                              {"hash", QString("c%1").arg(id, 6, 10, QChar('0'))},
                              {"name", name},
                              {"describe", describe},
                              {"symbol_id", symbolId},
                              {"guard_days", guardDays},
                              {"join_type", joinType},
                              {"owner_Id", founder.id},
                              {"level", 1},
                              {"donation", 0},
                              {"league_points", 0},
                              {"category_id", 1},
                              {"donation_base_coins", donation.at("baseCoins")},
                              {"max_donation", donation.at("most")},
                              {"max_donation_times_24_hours", donation.at("timesPerDay")},
                              {"members", Json::array()},
                              {"requests", Json::array()},
                              {"messages", Json::array()},
                              {"event", nullptr}};
    addMember(clubAt(id), founder);
    // A player's new club opens on the founder's arrival, which the room answers with the club's description.
    if (!founder.isRobot)
        post(id, Notice::FirstJoinClub, founder);
    return id;
}

// Shared by `join` and `request`. `decide` does not call it, so the guard days count when the
// request is made, not when the owner agrees.
void ClubBook::checkMayJoin(const Json& club, const QString& userId)
{
    if (clubOf(userId))
        throw Refusal("alreadyJoinedClub");
    if (isFull(club))
        throw Refusal("clubIsFull");
    const Json& departures = document()["departures"];
    const std::string who = userId.toStdString();
    if (departures.contains(who) && departures.at(who).contains(key(club.at("id")))) {
        const qint64 left = departures.at(who).at(key(club.at("id")));
        // The club's present guard days count, not those in force at the departure. With 2 days
        // and a departure at second 1,000,000, the player is refused until 1,172,800 and let in
        // from that second on. With 0 days the way back is open at once.
        if (m_sandbox.now() < left + club.at("guard_days").get<qint64>() * kSecondsPerDay)
            throw Refusal("clubGuardDays");
    }
}

// Checks nothing: callers settle beforehand whether the person may join. The result points to the
// last entry of "members" and ends with the next addition or removal.
Json& ClubBook::addMember(Json& club, const Person& person)
{
    document()["memberOf"][person.id.toStdString()] = club.at("id");
    club["members"].push_back({{"user_id", person.id},
                               {"name", person.name},
                               {"level", person.level},
                               {"donation", 0},
                               {"league_points", 0},
                               {"today_donation", 0},
                               {"comment", ""},
                               {"first_joined_time", dateText(m_sandbox.now())},
                               {"robot", person.isRobot}});
    return club["members"].back();
}

void ClubBook::removeMember(Json& club, const QString& userId)
{
    Json& members = club["members"];
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (member->at("user_id").get<QString>() == userId) {
            // Erasing ends the iterator, so the loop has to stop here.
            members.erase(member);
            break;
        }
    }
    Json& book = document();
    book["memberOf"].erase(userId.toStdString());
    // Written for those who leave and those who are kicked alike, so both wait out the guard days.
    // A later departure from the same club replaces the earlier time.
    book["departures"][userId.toStdString()][key(club.at("id"))] = m_sandbox.now();
}

Json& ClubBook::join(qint64 clubId, const Person& person)
{
    Json& club = clubAt(clubId);
    if (club.at("join_type") != int(JoinType::Join))
        throw Refusal("clubNeedsRequest");
    checkMayJoin(club, person.id);
    addMember(club, person);
    post(clubId, Notice::FirstJoinClub, person);
    // Not null, as the member was added just above.
    return *memberOf(club, person.id);
}

void ClubBook::request(qint64 clubId, const Person& person)
{
    Json& club = clubAt(clubId);
    checkMayJoin(club, person.id);
    if (holds(club.at("requests"), person.id))
        throw Refusal("alreadyRequested");
    // The list says which requests are open, while the message posted next shows the request in
    // the chat and keeps the applicant's name and level for `decide`.
    club["requests"].push_back(person.id);
    // The level travels as text, and `decide` turns it back into a number.
    post(clubId, Notice::RequestJoinClub, person, {{"level", QString::number(person.level)}});
}

// A copy, so the caller may decide requests while going through it. A club that does not exist
// gives an empty list, not a refusal.
std::vector<QString> ClubBook::pendingRequests(qint64 clubId)
{
    const Json* club = find(clubId);
    return club ? club->at("requests").get<std::vector<QString>>() : std::vector<QString>{};
}

void ClubBook::markRequestDecided(Json& club, const QString& applicantId)
{
    Json& requests = club["requests"];
    // `std::remove` only moves the remaining ids to the front; `erase` then cuts off the rest.
    requests.erase(std::remove(requests.begin(), requests.end(), Json(applicantId)), requests.end());
    for (Json& message : club["messages"]) {
        if (message.at("content_type") == int(Notice::RequestJoinClub) &&
            message.at("from_user_id").get<QString>() == applicantId)
            message["is_confirm"] = true;
    }
}

Json ClubBook::decide(qint64 clubId, const QString& deciderId, const QString& applicantId, bool agree)
{
    Json& club = clubAt(clubId);
    if (club.at("owner_Id").get<QString>() != deciderId)
        throw Refusal("clubNoPermission");
    if (!holds(club.at("requests"), applicantId))
        throw Refusal("clubRequestNotExist");
    // A copy, so that marking and posting below cannot disturb it. Without a message the object is
    // empty, and the applicant gets the id as name and level 1.
    const Json request = [&] {
        for (const Json& message : club.at("messages")) {
            if (message.at("content_type") == int(Notice::RequestJoinClub) &&
                message.at("from_user_id").get<QString>() == applicantId)
                return message;
        }
        return Json::object();
    }();
    const Person applicant{applicantId, request.value("from_user_name", applicantId),
                           request.value("level", QString("1")).toInt(), false};
    // Comes before the branches, so a rejected request is closed as well as an accepted one.
    markRequestDecided(club, applicantId);
    if (!agree) {
        post(clubId, Notice::RejectJoinClub, applicant);
        return nullptr;
    }
    if (clubOf(applicantId)) {
        // The request is spent all the same, so that it no longer waits for an answer.
        post(clubId, Notice::AlreadyJoinedOtherClub, applicant);
        // Returned and not thrown, because a refusal would undo the whole change and leave the
        // request open.
        return {{"refusal", "alreadyJoinedClub"}};
    }
    // Here the throw is of use: it takes back the marking above, so the request stays open until
    // there is room.
    if (isFull(club))
        throw Refusal("clubIsFull");
    // Copied, since the result is returned by value and has to differ from the null of a
    // rejection.
    Json member = addMember(club, applicant);
    post(clubId, Notice::AgreedJoinClub, applicant);
    post(clubId, Notice::FirstJoinClub, applicant);
    return member;
}

bool ClubBook::leave(qint64 clubId, const QString& userId)
{
    Json& club = clubAt(clubId);
    Json* member = memberOf(club, userId);
    if (!member)
        throw Refusal("clubNotMember");
    // Taken before `removeMember`, which erases the entry that `member` points to. The notice
    // still needs the name and level.
    const Person person{userId, member->at("name"), member->at("level"), member->at("robot")};
    if (club.at("owner_Id").get<QString>() == userId) {
        if (club.at("members").size() > 1)
            throw Refusal("clubOwnerCannotLeave");
        // Must come before the club is erased, as it reads the club's id and clears the owner's
        // "memberOf" entry. No notice follows, because the chat goes with the club.
        removeMember(club, userId);
        document()["clubs"].erase(key(clubId));
        return true;
    }
    removeMember(club, userId);
    post(clubId, Notice::ExitClub, person);
    return false;
}

void ClubBook::kick(qint64 clubId, const QString& ownerId, const QString& memberId)
{
    Json& club = clubAt(clubId);
    // Owners cannot kick themselves; their way out is `leave`, which closes the club.
    if (club.at("owner_Id").get<QString>() != ownerId || ownerId == memberId)
        throw Refusal("clubNoPermission");
    const Json* member = memberOf(club, memberId);
    if (!member)
        throw Refusal("clubNotMember");
    // Copied before the removal, as in `leave`. The notice names the kicked member as its sender,
    // not the owner.
    const Person person{memberId, member->at("name"), member->at("level"), member->at("robot")};
    removeMember(club, memberId);
    post(clubId, Notice::KickedByAdmin, person);
}

void ClubBook::comment(qint64 clubId, const QString& userId, const QString& text)
{
    Json* member = memberOf(clubAt(clubId), userId);
    if (!member)
        throw Refusal("clubNotMember");
    (*member)["comment"] = text.left(rules().at("commentLength").get<int>());
}

void ClubBook::update(qint64 clubId, const Player& owner, int symbolId, int guardDays, int joinType,
                      const QString& describe)
{
    Json& club = clubAt(clubId);
    if (club.at("owner_Id").get<QString>() != owner.id)
        throw Refusal("clubNoPermission");
    const Json* price = nullptr;
    for (const Json& entry : rules().at("icons")) {
        if (entry.at("icon_id") == symbolId)
            price = &entry;
    }
    if (!price)
        throw Refusal("clubIconNotExist");
    // An icon is free only when both prices are 0. Otherwise the owner's own state must list it as
    // bought.
    const bool isFree = price->at("price_coins").get<qint64>() == 0 && price->at("price_dinero").get<qint64>() == 0;
    if (!isFree && !holds(owner.state("clubs").value("icons", Json::array()), symbolId))
        throw Refusal("clubIconNotBought");
    if (!holds(rules().at("guardDays"), guardDays))
        throw Refusal("guardDaysInvalid");
    if (joinType != int(JoinType::Join) && joinType != int(JoinType::Request))
        throw Refusal("joinTypeInvalid");
    // Nothing is written until all checks have passed. A description that is too long is cut, not
    // refused.
    club["symbol_id"] = symbolId;
    club["guard_days"] = guardDays;
    club["join_type"] = joinType;
    club["describe"] = describe.left(rules().at("describeLength").get<int>());
}

Json& ClubBook::post(qint64 clubId, Notice type, const Person& from, Json fields)
{
    Json& book = document();
    // One counter serves all clubs, so message ids rise within a chat but may skip numbers there.
    const qint64 id = book.at("nextMessageId");
    book["nextMessageId"] = id + 1;
    Json message = {{"id", id},
                    {"from_user_id", from.id},
                    {"from_user_name", from.name},
                    {"to_user_id", "null"},
                    {"content_type", int(type)},
                    {"message", ""},
                    {"is_confirm", false},
                    {"bonus_amount", 0},
                    {"time", dateText(m_sandbox.now())},
                    {"game_id", "1"},
                    {"goal_number", "2"},
                    {"level", "2"},
                    {"max_members", "35"},
                    {"donate_times", "3"},
                    {"member_rank", "1"},
                    {"club_rank", "3"},
                    {"message_template_id", 10},
                    {"original_category_id", 1},
                    {"already_collected_bonus_users", Json::array()}};
    if (type != Notice::Normal) {
        // `at` throws when the fixture lacks the type or one of the languages, so a new notice
        // needs its texts there first.
        const Json& texts = rules().at("notices").at(std::to_string(int(type)));
        for (const char* language : k_Languages)
            message[std::string(language) + "_message"] = texts.at(language);
    }
    // Comes last, so that the caller's fields win over the defaults: a level-up to 3 replaces the
    // "2" set above.
    message.update(fields);
    Json& messages = clubAt(clubId)["messages"];
    messages.push_back(std::move(message));
    // Valid until the next message goes into the same club.
    return messages.back();
}

Json& ClubBook::say(qint64 clubId, const Person& from, const QString& text)
{
    // Longer lines are cut to the fixture's limit, not refused.
    const QString line = text.left(rules().at("chatLength").get<int>());
    return post(clubId, Notice::Normal, from, {{"message", line}});
}

// Some keys differ from those of the record and of `roomVariables`: "describe" becomes "des",
// "join_type" becomes "type" and "owner_Id" becomes "owner_id".
Json ClubBook::listing(const Json& club)
{
    return {{"id", club.at("id")},
            {"hash", club.at("hash")},
            {"name", club.at("name")},
            {"des", club.at("describe")},
            {"level", club.at("level")},
            {"donation", club.at("donation")},
            {"league_points", club.at("league_points")},
            {"symbol_id", club.at("symbol_id")},
            {"guard_days", club.at("guard_days")},
            {"type", club.at("join_type")},
            {"owner_id", club.at("owner_Id")},
            {"current_members", club.at("members").size()},
            {"max_members", maxMembers(club)},
            {"category_id", club.at("category_id")},
            {"donation_base_coins", club.at("donation_base_coins")},
            {"max_donation", club.at("max_donation")},
            {"max_donation_times_24_hours", club.at("max_donation_times_24_hours")}};
}

smartfox::Object ClubBook::memberRecord(const Json& member)
{
    smartfox::Object record;
    for (const char* field : {"user_id", "name", "comment", "first_joined_time"})
        record.put(field, member.at(field).get<QString>());
    record.put("level", member.at("level").get<int>());
    record.put("donation", member.at("donation").get<qint64>());
    record.put("league_points", member.at("league_points").get<qint64>());
    record.put("today_donation", member.at("today_donation").get<int>());
    record.put("platform", member.at("robot").get<bool>() ? "bot" : "guest");
    record.put("platformId", member.at("user_id").get<QString>());
    record.put("pic", "");
    record.put("favorite_games", std::vector<qint32>{1});
    return record;
}

smartfox::Object ClubBook::roomVariables(const Json& club)
{
    // Used for the rate from coins to points, which follows the fixture, while the donation limits
    // come from the club's own copy.
    const Json& donation = rules().at("donation");
    return {{"hash", club.at("hash").get<QString>()},
            {"name", club.at("name").get<QString>()},
            {"describe", club.at("describe").get<QString>()},
            {"level", club.at("level").get<int>()},
            {"donation", club.at("donation").get<double>()},
            {"league_points", club.at("league_points").get<double>()},
            {"owner_Id", club.at("owner_Id").get<QString>()},
            {"join_type", club.at("join_type").get<int>()},
            {"donation_base_coins", club.at("donation_base_coins").get<int>()},
            {"max_donation", club.at("max_donation").get<int>()},
            {"max_donation_times_24_hours", club.at("max_donation_times_24_hours").get<int>()},
            {"current_members", int(club.at("members").size())},
            {"max_members", maxMembers(club)},
            {"guard_days", club.at("guard_days").get<int>()},
            {"symbol_id", club.at("symbol_id").get<int>()},
            {"category_id", club.at("category_id").get<int>()},
            {"event_list", eventList(club)},
            {"event_league_points", eventLeaguePoints(club)},
            {"coins_to_points_rate", donation.at("coinsToPointsRate").get<double>()}};
}

} // namespace sandbox::clubs
