/*
 * Checks the weekly club season: the ranking that command("get_club_season") returns, and the
 * moves, rewards and fresh start when a week ends. member() comes first in each test, as it signs
 * the player in, sets nightOwls and enters the room. addRivals() and editClub() then write
 * straight to the stored clubs inside a transaction, so a test can arrange the standings without
 * playing for points. The outcome is read from the command's reply, the pushed messages and the
 * room's variables.
 */
#include "sandbox/clubs/ClubSeason.h"
#include "tests/sandbox/clubs/ClubRules.h"

namespace sandbox {
namespace {

/// A signed-in member of Night Owls (4,100 league points, in the first category) in its room, with rivals.
class SeasonRules : public ClubRules {
protected:
    std::unique_ptr<WatchedClient> member()
    {
        signIn();
        // A known start for the reward test, where 1,000 + 100,000 must give 101,000.
        server->players().update(playerId, [](Player& player) { player.coins = 1000; });
        auto client = connectClient();
        client->login(playerId, "", "VevAdez", {{"club_version", 1}});
        client->next(EventType::Login);
        nightOwls = clubNamed(*client, "Night Owls");
        const Object joined = ask(*client, "direct_join_club", {{"club_id", nightOwls}});
        enterRoom(*client, joined.getString("roomName"));
        return client;
    }
    void addRivals(int category, int count, qint64 topPoints)
    {
        server->players().transaction([&] {
            clubs::ClubBook book(*server);
            clubs::addRivalClubs(book, category, count, topPoints);
        });
    }
    // The change works on the stored club itself, and the result of find() is dereferenced at
    // once, so the id must belong to an existing club.
    void editClub(qint64 id, const std::function<void(Json&)>& change)
    {
        server->players().transaction([&] { change(*clubs::ClubBook(*server).find(id)); });
    }
    /// Name, rank, heading-for category and own-club mark of each ranked club.
    static std::vector<std::string> ranking(const Json& reply)
    {
        // For example "Night Owls 4 >1 1": fourth, heading for category 1, and the player's own
        // club.
        std::vector<std::string> rows;
        for (const Json& club : reply.at("club_list"))
            rows.push_back(club.at("name").get<std::string>() + " " + std::to_string(club.at("rank").get<int>()) +
                           " >" + std::to_string(club.at("coming_soon_category_id").get<int>()) + " " +
                           club.at("current_club").get<std::string>());
        return rows;
    }
    void endTheWeek()
    {
        // Moves the stored end of the season to the present instead of running the clock through
        // the rest of the week; the 1,100 ms that follow give the server time to notice.
        server->players().transaction([&] { server->players().shared("club_season")["end"] = server->now(); });
        advance(1'100);
    }

    qint64 nightOwls = 0;
};

TEST_F(SeasonRules, TheRankingIsThePlayersCategoryByLeaguePointsWithWhereEachIsHeading)
{
    auto client = member();
    addRivals(1, 3, 9'000);
    addRivals(2, 2, 50'000);
    const Json reply = command("get_club_season");
    // Only the first is heading up. The last stays at >1, since there is no category below the
    // first.
    EXPECT_THAT(ranking(reply), testing::ElementsAre("Daub Squad 1 >2 0", "Lucky Ducks 2 >1 0", "Bingo Belles 3 >1 0",
                                                     "Night Owls 4 >1 1"));
    const Json& first = reply.at("category_list").at(0);
    EXPECT_EQ(first.at("current_category"), "1");
    EXPECT_EQ(first.at("club_count"), 4);
    // Three for the three rivals and five for Night Owls: four seeded members and the player.
    EXPECT_EQ(first.at("total_club_members"), 3 + 5);
    // Only the category of the player's own club is marked "1".
    EXPECT_EQ(reply.at("category_list").at(1).at("current_category"), "0");
    // The two rivals added above and the seeded Lucky Daubers.
    EXPECT_EQ(reply.at("category_list").at(1).at("club_count"), 3);
    EXPECT_FALSE(reply.at("season_end_time").get<QString>().isEmpty());

    // In a middle category the first goes up and the last down; equal points keep the older club first.
    editClub(nightOwls, [](Json& club) { club["category_id"] = 2, club["league_points"] = 48'200; });
    // The command has followed the player's club: it now ranks category 2, where Night Owls joins
    // the two rivals and Lucky Daubers.
    EXPECT_THAT(ranking(command("get_club_season")), testing::ElementsAre("Ball Callers 1 >3 0", "Card Sharks 2 >2 0",
                                                                          "Night Owls 3 >2 1", "Lucky Daubers 4 >1 0"));
}

TEST_F(SeasonRules, TheWeeksEndMovesClubsRewardsEachPlayerOnceAndStartsThePointsAgain)
{
    auto client = member();
    addRivals(1, 1, 9'000);
    client->catchUp();
    // Lifts Night Owls above the rival's 9,000, so it ends the week first and moves from category
    // 1 to 2.
    editClub(nightOwls, [](Json& club) { club["league_points"] = 12'000; });

    endTheWeek();
    const Array pushed = client->response("timely_messages").getArray("timely_messages");
    // One push carries both messages, the club's move before the member's reward.
    ASSERT_EQ(pushed.size(), 2u);
    const Object moved = pushed.at(0).asObject();
    EXPECT_EQ(moved.getInt("content_type"), 12);
    EXPECT_EQ(moved.getString("club_rank"), "1");
    EXPECT_EQ(moved.getInt("message_template_id"), 10);
    EXPECT_EQ(moved.getInt("original_category_id"), 1);
    const Object ended = pushed.at(1).asObject();
    EXPECT_EQ(ended.getInt("content_type"), 5);
    EXPECT_EQ(ended.getString("member_rank"), "1");
    EXPECT_EQ(ended.getInt("bonus_amount"), 100'000);
    EXPECT_FALSE(ended.getBool("is_confirm"));
    // The pushed messages alone don't show the room's new category and points; the client has to
    // process its variable updates first.
    client->catchUp();
    EXPECT_EQ(client->lastJoinedRoom()->variables.getInt("category_id"), 2);
    EXPECT_EQ(client->lastJoinedRoom()->variables.getDouble("league_points"), 0);

    // The reward is claimed by the id of the message that announced it, and the same fields are
    // sent twice to show that the second claim fails.
    const Fields collect{{"bonus_type", "club_reward"}, {"message_id", QString::number(ended.getLong("id"))}};
    EXPECT_EQ(command("update_user_bonus", collect).at("status"), "ok");
    EXPECT_NE(command("update_user_bonus", collect).at("status"), "ok");
    EXPECT_EQ(player().coins, 101'000);

    // The new week ranks the new category from nothing (Lucky Daubers, alone in it, went up), and does not end
    // again before its own end.
    const Json reply = command("get_club_season");
    EXPECT_THAT(ranking(reply), testing::ElementsAre("Night Owls 1 >3 1"));
    EXPECT_EQ(reply.at("club_list").at(0).at("league_points"), 0);
    advance(2'000);
    EXPECT_THAT(ranking(command("get_club_season")), testing::ElementsAre("Night Owls 1 >3 1"));
}

} // namespace
} // namespace sandbox
