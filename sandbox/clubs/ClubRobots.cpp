// The robot members of a club: while a player is in its room they chat, come and go, buy packages for everyone, and
// apply to or join the clubs that players run.
#include "sandbox/clubs/ClubZone.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/frame/Fixtures.h"

namespace sandbox::clubs {

namespace {

constexpr qint64 k_MsPerSecond = 1000;

// The pointers lead into the club's own member list, so they hold as long as that list is not
// changed and should not leave the transaction.
std::vector<const Json*> robotMembers(const Json& club)
{
    std::vector<const Json*> robots;
    for (const Json& member : club.at("members")) {
        if (member.at("robot").get<bool>())
            robots.push_back(&member);
    }
    return robots;
}

} // namespace

void ClubZone::startRobots(Room& room, qint64 clubId)
{
    const Json& robots = rules().at("robots");
    // Takes the name of a setting in seconds and repeats the work at that interval on the room's
    // timers.
    const auto every = [&](const char* seconds, std::function<void()> work) {
        room.timers().every(robots.at(seconds).get<qint64>() * k_MsPerSecond, std::move(work));
    };
    every("chatSeconds", [this, &room, clubId] { letRobotChat(room, clubId); });
    every("comeAndGoSeconds", [this, &room, clubId] { letRobotComeOrGo(room, clubId); });
    every("applySeconds", [this, clubId] { letRobotApply(clubId); });
    // Scoring does not go through the fixed interval, because its wait changes once the event's
    // goals are all reached.
    scheduleRobotScore(room, clubId, robots.at("eventSeconds").get<qint64>() * k_MsPerSecond);
    every("packageSeconds", [this, clubId] {
        QString buyer;
        // The buyer's id is copied out, since buyPackage opens a transaction of its own. A club
        // without robots leaves it empty and nothing is bought.
        sandbox().players().transaction([&] {
            if (const Json* club = m_book.find(clubId); club && !robotMembers(*club).empty())
                buyer = random().pick(robotMembers(*club))->at("user_id").get<QString>();
        });
        if (!buyer.isEmpty())
            buyPackage(clubId, buyer);
    });
}

void ClubZone::letRobotChat(Room& room, qint64 clubId)
{
    std::vector<User*> present;
    // Robots that are in the room at the moment can speak, not every robot member.
    for (User* user : room.users()) {
        if (user->isRobot())
            present.push_back(user);
    }
    if (present.empty())
        return;
    const User& speaker = *random().pick(present);
    const QString line = random().pick(rules().at("robots").at("lines").get<std::vector<QString>>());
    bool isMember = false;
    sandbox().players().transaction([&] {
        Json* club = m_book.find(clubId);
        const Json* member = club ? m_book.memberOf(*club, speaker.name()) : nullptr;
        // A robot can still stand in the room after its membership has ended, and then it stays
        // silent.
        if (!member)
            return;
        isMember = true;
        // The line is saved in the book first and said in the room after the transaction.
        m_book.say(clubId, {speaker.name(), member->at("name"), member->at("level"), true}, line);
    });
    if (isMember)
        room.say(speaker, line);
}

void ClubZone::letRobotComeOrGo(Room& room, qint64 clubId)
{
    QString robotId;
    QString name;
    sandbox().players().transaction([&] {
        const Json* club = m_book.find(clubId);
        if (!club || robotMembers(*club).empty())
            return;
        const Json& robot = *random().pick(robotMembers(*club));
        robotId = robot.at("user_id").get<QString>();
        name = robot.at("name").get<QString>();
    });
    if (robotId.isEmpty())
        return;
    User* robot = findUser(robotId);
    // The same turn works both ways: a robot picked while in the room goes, any other comes in.
    if (robot && robot->room() == &room)
        return removeUser(*robot);
    // A robot that is already a user elsewhere in the zone is moved, so that it does not get a
    // second user.
    join(robot ? *robot : addRobot(robotId, {{"name", name}}), room);
}

void ClubZone::letRobotApply(qint64 clubId)
{
    bool isOpen = false;
    bool isDirect = false;
    sandbox().players().transaction([&] {
        Json* club = m_book.find(clubId);
        if (!club || m_book.isFull(*club))
            return;
        const Json* owner = m_book.memberOf(*club, club->at("owner_Id"));
        // Robots apply just to clubs that a player owns and that have a free place.
        isOpen = owner && !owner->at("robot").get<bool>();
        isDirect = club->at("join_type") == int(JoinType::Join);
    });
    if (!isOpen)
        return;
    const Person robot = newRobot();
    Object member;
    std::vector<Json> posted;
    try {
        // The club was checked in an earlier transaction and may have changed since, so join and
        // request can still refuse. No client waits for the answer, so a refusal simply ends the
        // turn.
        sandbox().players().transaction([&] {
            if (isDirect)
                member = m_book.memberRecord(m_book.join(clubId, robot));
            else
                m_book.request(clubId, robot);
            posted = messagesSince(clubId, 1);
        });
    } catch (const Refusal&) {
        return;
    }
    // From here on the application takes the same path as a player's.
    if (!isDirect)
        return tellOfRequest(clubId, robot);
    Room* room = findRoom(ClubBook::roomNameOf(clubId));
    if (!room)
        return;
    // The members are told first, and the robot's user enters the room last.
    announceMember(clubId, member, "direct_join_club", nullptr);
    pushMessages(*room, posted);
    join(addRobot(robot.id, {{"name", robot.name}}), *room);
}

void ClubZone::buyPackage(qint64 clubId, const QString& robotId)
{
    std::vector<Json> posted;
    sandbox().players().transaction([&] {
        Json* club = m_book.find(clubId);
        const Json* buyer = club ? m_book.memberOf(*club, robotId) : nullptr;
        if (!buyer)
            return;
        const qint64 coins = rules().at("robots").at("packageCoins");
        const Json& message =
            m_book.post(clubId, Notice::Purchase, {robotId, buyer->at("name"), buyer->at("level"), true},
                        {{"bonus_amount", coins}});
        // Every player member gets the full amount, not a share of it, and the robot's own coins
        // are not touched.
        for (const Json& member : m_book.find(clubId)->at("members")) {
            if (!member.at("robot").get<bool>())
                holdClubReward(sandbox().players().edit(member.at("user_id")), message.at("id"), coins);
        }
        // Copied, because the message is pushed after the transaction. An empty list means that
        // the club or the buyer was not found.
        posted.push_back(message);
    });
    if (Room* room = findRoom(ClubBook::roomNameOf(clubId)); room && !posted.empty())
        pushMessages(*room, posted);
}

} // namespace sandbox::clubs
