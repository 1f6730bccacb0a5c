#include "sandbox/clubs/ClubPoints.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/frame/Calendar.h"
#include "tests/sandbox/clubs/ClubRules.h"

namespace sandbox {
namespace {

/// A member of Night Owls in its room, whose robots score only when a test says so.
class EventRules : public ClubRules {
protected:
    void SetUp() override
    {
        ClubRules::SetUp();
        server->fixtures().patch("clubs", R"({"robots": {"chatSeconds": 10000000, "comeAndGoSeconds": 10000000,
                                                         "applySeconds": 10000000, "packageSeconds": 10000000,
                                                         "eventSeconds": 10000000}})");
        client = arrive(0, &id);
    }
    void enter()
    {
        const Object joined = ask(*client, "direct_join_club", {{"club_id", clubNamed(*client, "Night Owls")}});
        enterRoom(*client, joined.getString("roomName"));
        client->catchUp();
    }
    const Object& room() const { return client->lastJoinedRoom()->variables; }
    qint64 eventPoints() const
    {
        return room().getArray("event_league_points").at(0).asObject().getLong("current_league_points");
    }
    /// The messages of the pushes since the last look, in order.
    std::vector<Object> pushed()
    {
        client->catchUp();
        std::vector<Object> messages;
        while (std::ranges::count(client->events, "timely_messages", &smartfox::Event::command) > 0) {
            const Object push = client->response("timely_messages");
            for (const Data& message : push.getArray("timely_messages"))
                messages.push_back(message.asObject());
        }
        return messages;
    }
    std::unique_ptr<WatchedClient> client;
    QString id;
};

TEST_F(EventRules, TheWeeksEventIsInTheRoomWithItsGoals)
{
    enter();
    const Array events = room().getArray("event_list");
    ASSERT_EQ(events.size(), 1u);
    const Object event = events.at(0).asObject();
    EXPECT_EQ(event.getInt("game_id"), 1);
    EXPECT_EQ(event.getLong("target_league_points"), 10'000);
    EXPECT_EQ(event.getString("end_time"), dateText(endOfWeek(server->now())));
    std::vector<int> goals;
    for (const Data& goal : event.getArray("goals"))
        goals.push_back(goal.asObject().getInt("value"));
    EXPECT_EQ(goals, (std::vector<int>{1'000, 5'000, 10'000}));
    EXPECT_EQ(eventPoints(), 0);
}

TEST_F(EventRules, AWinInTheEventsGameCountsAtTheRateAndAGoalPaysEveryPlayerOnce)
{
    enter();
    // The seed club comes with points of its own from earlier weeks.
    const double before = room().getDouble("league_points");
    // 300,000 coins at 100 coins a point.
    scoreClubWin(*server, id, 1, 300'000);
    client->catchUp();
    EXPECT_EQ(eventPoints(), 3'000);
    // The first goal's reward of 100 points goes to the club only.
    EXPECT_EQ(room().getDouble("league_points") - before, 3'100);
    EXPECT_EQ(client->mySelf()->variables.getDouble("league_points"), 3'000);

    const std::vector<Object> messages = pushed();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].getInt("content_type"), 4);
    EXPECT_EQ(messages[0].getString("goal_number"), "1");
    EXPECT_EQ(messages[0].getString("game_id"), "1");
    EXPECT_EQ(messages[0].getLong("bonus_amount"), 2'000);
    EXPECT_TRUE(isClubRewardHeld(server->players().get(id), messages[0].getLong("id")));

    // Below the next goal nothing is posted; a win in another game is the club's and the member's, not the event's.
    scoreClubWin(*server, id, 1, 100'000);
    scoreClubWin(*server, id, 2, 500'000);
    client->catchUp();
    EXPECT_EQ(eventPoints(), 4'000);
    EXPECT_EQ(room().getDouble("league_points") - before, 9'100);
    EXPECT_TRUE(pushed().empty());
}

TEST_F(EventRules, RobotsReachEveryGoalAndTheLastAlsoCompletesTheEvent)
{
    server->fixtures().patch("clubs", R"({"robots": {"eventSeconds": 1, "eventPoints": [6000, 6000]}})");
    enter();
    advance(2'500);
    client->catchUp();
    EXPECT_EQ(eventPoints(), 12'000);

    std::vector<int> kinds;
    for (const Object& message : pushed())
        kinds.push_back(message.getInt("content_type"));
    // 6,000 passes the first two goals; 12,000 the last.
    EXPECT_EQ(kinds, (std::vector<int>{4, 4, 4, 11}));
    advance(3'000);
    EXPECT_TRUE(pushed().empty());
}

TEST_F(EventRules, TheNextWeekStartsANewEventFromNothing)
{
    enter();
    scoreClubWin(*server, id, 1, 300'000);
    client->catchUp();
    const int first = room().getArray("event_list").at(0).asObject().getInt("id");
    advance((endOfWeek(server->now()) - server->now() + 60) * 1000);
    scoreClubWin(*server, id, 1, 50'000);
    client->catchUp();
    const Object now = room().getArray("event_league_points").at(0).asObject();
    EXPECT_EQ(now.getInt("id"), first + 1);
    EXPECT_EQ(now.getLong("current_league_points"), 500);
}

} // namespace
} // namespace sandbox
