// The club's event: a race for league points in one game, for a week, with goals that pay every player member coins
// and the club more points. Members earn the points by winning coins in the event's game, robots while the room is
// open.
#include "sandbox/Sandbox.h"
#include "sandbox/clubs/ClubPoints.h"
#include "sandbox/clubs/ClubZone.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/game/GameServer.h"

namespace sandbox {
namespace clubs {

namespace {

// Event times are kept in seconds, while nowMs() and the timers count in milliseconds.
constexpr qint64 k_MsPerSecond = 1000;

const Json& eventRules(Sandbox& sandbox)
{
    return sandbox.fixtures().get("clubs").at("event");
}

// A club that has had no event yet holds none or a null here, which counts as not running. The
// second given by "end" is already outside the event.
bool isRunning(const Json& event, qint64 now)
{
    return event.is_object() && now < event.at("end").get<qint64>();
}

} // namespace

// The book's side

void ClubBook::renewEvent(Json& club)
{
    // Safe to repeat within a week: a running event is left as it is, so its points and reached
    // goals survive. scoreLeaguePoints and letRobotScore call this before they read the event.
    const qint64 now = m_sandbox.now();
    // value() returns a copy, which the reference keeps alive, so the old id can still be read
    // while club["event"] is being replaced.
    const Json& last = club.value("event", Json());
    if (isRunning(last, now))
        return;
    const Json& rules = eventRules(m_sandbox);
    // The start is counted back from this end and not taken from now, so an event first made in
    // midweek still spans exactly one week.
    const qint64 end = endOfWeek(now);
    // Ids count up within the club: event 4 is followed by event 5, and the first one gets 1.
    // Target and goals are copied from the rules, so a later change of the rules does not touch an
    // event already under way.
    club["event"] = {{"id", last.is_object() ? last.at("id").get<int>() + 1 : 1},
                     {"game_id", rules.at("game_id")},
                     {"target_league_points", rules.at("target")},
                     {"current_league_points", 0},
                     {"start", end - kSecondsPerWeek},
                     {"end", end},
                     {"reached", 0},
                     {"goals", rules.at("goals")}};
}

// Credits the member, the club and, if the game fits, the event. The result holds the indexes of
// the goals reached by this call alone, for the caller to pay out. Zero or negative points, or an
// id that is no member's, change nothing.
std::vector<int> ClubBook::addLeaguePoints(Json& club, const QString& memberId, int gameId, qint64 points)
{
    std::vector<int> reached;
    if (points <= 0)
        return reached;
    Json* member = memberOf(club, memberId);
    if (!member)
        return reached;
    (*member)["league_points"] = member->at("league_points").get<qint64>() + points;
    club["league_points"] = club.at("league_points").get<qint64>() + points;

    // The points above count in any game. From here on they also need a running event for this
    // very game.
    Json& event = club["event"];
    if (!isRunning(event, m_sandbox.now()) || event.at("game_id").get<int>() != gameId)
        return reached;
    const qint64 total = event.at("current_league_points").get<qint64>() + points;
    event["current_league_points"] = total;
    const Json& goals = event.at("goals");
    // "reached" is both the number of goals done and the index of the next one, so no goal is
    // returned twice. The goals must stand in ascending order, because the first one above the
    // total ends the search. With goals at 100, 200 and 300, one already reached and a total going
    // from 150 to 320, the result is {1, 2} and "reached" becomes 3.
    for (int index = event.at("reached"); index < int(goals.size()); ++index) {
        if (goals.at(index).at("value").get<qint64>() > total)
            break;
        reached.push_back(index);
        event["reached"] = index + 1;
        // The bonus goes to the club's points but not to the event's total, so reaching one goal
        // cannot push the club over the next.
        club["league_points"] =
            club.at("league_points").get<qint64>() + goals.at(index).at("club_reward_league_points").get<qint64>();
    }
    return reached;
}

// The goal's coins are scaled by the donation multiplier and the fraction is cut off: 25 coins at
// 1.5 give 37.
qint64 ClubBook::goalCoins(const Json& goal)
{
    const double multiplier = rules().at("donation").at("levelCoinsMulti");
    return qint64(multiplier * goal.at("user_reward_coins").get<double>());
}

smartfox::Array ClubBook::eventList(const Json& club)
{
    // The club is const here, so a missing event has to come out as null through value(); the
    // client then gets an empty list.
    const Json& event = club.value("event", Json());
    if (!event.is_object())
        return {};
    smartfox::Array goals;
    for (const Json& goal : event.at("goals")) {
        goals.push_back(smartfox::Object{{"value", goal.at("value").get<int>()},
                                         {"club_reward_league_points", goal.at("club_reward_league_points").get<int>()},
                                         {"user_reward_coins", goal.at("user_reward_coins").get<int>()}});
    }
    // Whether the event is active is worked out at the time of the call, so one that has ended but
    // is not yet renewed is still listed, as inactive.
    const smartfox::Object record{{"id", event.at("id").get<int>()},
                                  {"game_id", event.at("game_id").get<int>()},
                                  {"target_league_points", event.at("target_league_points").get<qint64>()},
                                  {"current_league_points", event.at("current_league_points").get<qint64>()},
                                  {"start_time", dateText(event.at("start"))},
                                  {"end_time", dateText(event.at("end"))},
                                  {"is_active", isRunning(event, m_sandbox.now())},
                                  {"current_reached_goal", event.at("reached").get<int>()},
                                  {"goals", goals}};
    return {record};
}

smartfox::Array ClubBook::eventLeaguePoints(const Json& club)
{
    const Json& event = club.value("event", Json());
    if (!event.is_object())
        return {};
    // The id goes along so that the points can be matched to their event after a renewal.
    return {smartfox::Object{{"id", event.at("id").get<int>()},
                             {"current_league_points", event.at("current_league_points").get<qint64>()}}};
}

// The zone's side

void ClubZone::scoreLeaguePoints(qint64 clubId, const QString& memberId, int gameId, qint64 points)
{
    // What has to be sent is gathered in these locals inside the transaction and sent after it. A
    // return inside the lambda leaves just the transaction, and clubVariables that stayed empty
    // then stop the sending.
    Object clubVariables;
    double memberPoints = 0;
    std::vector<Json> posted;
    sandbox().players().transaction([&] {
        Json* club = m_book.find(clubId);
        if (!club)
            return;
        // An event that has run out must be replaced first, or the points would miss the new
        // week's event.
        m_book.renewEvent(*club);
        const std::size_t postedBefore = club->at("messages").size();
        const std::vector<int> reached = m_book.addLeaguePoints(*club, memberId, gameId, points);
        const Json* member = m_book.memberOf(*club, memberId);
        if (!member)
            return;
        memberPoints = member->at("league_points").get<double>();
        const Person scorer{memberId, member->at("name"), member->at("level"), member->at("robot")};
        const Json& event = club->at("event");
        for (const int index : reached) {
            const qint64 coins = m_book.goalCoins(event.at("goals").at(index));
            Json& message = m_book.post(clubId, Notice::EventReachGoal, scorer,
                                        {{"game_id", QString::number(gameId)},
                                         {"goal_number", QString::number(index + 1)},
                                         {"event_id", QString::number(event.at("id").get<int>())},
                                         {"bonus_amount", coins}});
            const qint64 messageId = message.at("id");
            // Each player member gets the full amount, held under the id of the notice that
            // announces it. Robots get nothing.
            for (const Json& each : m_book.find(clubId)->at("members")) {
                if (!each.at("robot").get<bool>())
                    holdClubReward(sandbox().players().edit(each.at("user_id")), messageId, coins);
            }
            // The last goal posts a second notice, after its own, that the event is completed.
            if (index + 1 == int(event.at("goals").size())) {
                m_book.post(
                    clubId, Notice::EventCompleted, scorer,
                    {{"game_id", QString::number(gameId)}, {"event_id", QString::number(event.at("id").get<int>())}});
            }
        }
        const Json& shown = *m_book.find(clubId);
        // One score can pass several goals, so the new messages are counted: 40 before and 43
        // after means that the last three are pushed.
        posted = messagesSince(clubId, shown.at("messages").size() - postedBefore);
        clubVariables = {{"league_points", shown.at("league_points").get<double>()},
                         {"event_league_points", m_book.eventLeaguePoints(shown)}};
    });
    // The points are already booked by now; a club whose room is not open just has nobody to tell.
    Room* room = findRoom(ClubBook::roomNameOf(clubId));
    if (!room || clubVariables.isEmpty())
        return;
    if (User* user = findUser(memberId); user && user->room() == room)
        user->setVariables({{"league_points", memberPoints}});
    room->setVariables(clubVariables);
    pushMessages(*room, posted);
}

// A one-shot timer that sets itself again, because letRobotScore decides each time how long the
// next wait is.
void ClubZone::scheduleRobotScore(Room& room, qint64 clubId, qint64 delayMs)
{
    room.timers().after(delayMs, [this, &room, clubId] { scheduleRobotScore(room, clubId, letRobotScore(clubId)); });
}

// Lets one random robot member score and returns the milliseconds until the next turn.
qint64 ClubZone::letRobotScore(qint64 clubId)
{
    const qint64 turn = rules().at("robots").at("eventSeconds").get<qint64>() * k_MsPerSecond;
    QString robotId;
    int gameId = 0;
    qint64 eventEnd = 0;
    sandbox().players().transaction([&] {
        Json* club = m_book.find(clubId);
        if (!club)
            return;
        m_book.renewEvent(*club);
        const Json& event = club->at("event");
        // With every goal reached the robots rest, and a non-zero eventEnd carries that out of the
        // transaction.
        if (event.at("reached").get<std::size_t>() >= event.at("goals").size()) {
            eventEnd = event.at("end");
            return;
        }
        std::vector<const Json*> robots;
        for (const Json& member : club->at("members")) {
            if (member.at("robot").get<bool>())
                robots.push_back(&member);
        }
        if (robots.empty())
            return;
        robotId = random().pick(robots)->at("user_id").get<QString>();
        gameId = event.at("game_id");
    });
    // The wait lasts until one second past the end, when renewEvent will find the event over, but
    // at least one turn. With an end at 1000 s and the clock at 400000 ms that is 601000 ms.
    if (eventEnd)
        return std::max(turn, eventEnd * k_MsPerSecond - sandbox().nowMs() + k_MsPerSecond);
    if (!robotId.isEmpty()) {
        const auto range = rules().at("robots").at("eventPoints").get<std::vector<int>>();
        // Called after the transaction above has closed, since scoreLeaguePoints opens its own.
        scoreLeaguePoints(clubId, robotId, gameId, random().between(range.at(0), range.at(1)));
    }
    return turn;
}

} // namespace clubs

void scoreClubWin(Sandbox& sandbox, const QString& playerId, int gameId, qint64 coins)
{
    // A zone of another type comes out of the cast as null, and the win then counts for no club.
    auto* zone = dynamic_cast<clubs::ClubZone*>(sandbox.game().zone("VevAdez"));
    if (!zone || coins <= 0)
        return;
    qint64 clubId = 0;
    sandbox.players().transaction([&] { clubId = zone->book().clubOf(playerId); });
    const double rate = sandbox.fixtures().get("clubs").at("donation").at("coinsToPointsRate");
    // The fraction is cut off: at a rate of 100, 250 coins make 2 points and 99 make 0, which adds
    // nothing. The test of the rate also keeps the division from a zero.
    if (clubId && rate > 0)
        zone->scoreLeaguePoints(clubId, playerId, gameId, qint64(double(coins) / rate));
}

} // namespace sandbox
