#include "sandbox/frame/Fixtures.h"
#include "sandbox/game/Zone.h"
#include "sandbox/progression/TournamentPoints.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class TournamentZone : public SandboxTest {
protected:
    TournamentZone()
    {
        signIn();
        server->players().update(playerId, [](Player& player) {
            player.coins = 1500;
            player.chips = 3;
        });
    }

    static int rankOf(const Object& tournament, const QString& uid)
    {
        for (const smartfox::Data& row : tournament.getArray("user_list")) {
            if (row.asObject().getString("uid") == uid)
                return row.asObject().getInt("rank");
        }
        return 0;
    }
};

TEST_F(TournamentZone, AJoinIsChargedOnceAndAShortBalanceIsRefused)
{
    auto client = enter("Tournament", playerId);
    const Object upcoming = client->response("trm.upcoming");
    EXPECT_FALSE(upcoming.getBool("isRunning"));
    EXPECT_EQ(upcoming.getLong("start_second"), 600);
    EXPECT_EQ(upcoming.getInt("opt_in_price_coins"), 1000);

    for (int i = 0; i < 2; ++i) {
        client->sendExtension("pre_join_tournament", {{"tourId", 101}});
        const Object joined = client->response("pre_join_tournament");
        EXPECT_TRUE(joined.getBool("result"));
        EXPECT_TRUE(joined.getBool("alreadyJoined"));
        EXPECT_EQ(joined.getDouble("balance"), 500);
    }
    EXPECT_EQ(player().coins, 500);

    // Another player, short of coins, and an unknown tournament.
    signIn();
    server->players().update(playerId, [](Player& player) { player.coins = 999; });
    auto poorer = enter("Tournament", playerId);
    poorer->sendExtension("pre_join_tournament", {{"tourId", 101}});
    const Object refused = poorer->response("pre_join_tournament");
    EXPECT_FALSE(refused.getBool("result"));
    EXPECT_EQ(refused.getString("message"), "Not enough coins");
    poorer->sendExtension("join_tournament", {{"tourId", 7}});
    EXPECT_FALSE(poorer->response("join_tournament").getBool("result"));
    EXPECT_EQ(player().coins, 999);
}

TEST_F(TournamentZone, WinsInItsGamesAreItsPointsAndAPaidRankIsHeldOnce)
{
    auto client = enter("Tournament", playerId);
    client->response("trm.upcoming");
    client->sendExtension("pre_join_tournament", {{"tourId", 101}});
    client->response("pre_join_tournament");

    // A pre-join outlives a new line: the next login is told of it as joined.
    client.reset();
    client = enter("Tournament", playerId);
    EXPECT_TRUE(client->response("trm.onLogin").getBool("alreadyJoined"));

    // Robots join one every half minute before the start.
    advance(5'000);
    EXPECT_EQ(client->response("trm.preUpdate").getInt("userCount"), 2);
    advance(595'000);
    const Object start = client->response("trm.start");
    EXPECT_TRUE(start.getBool("isRunning"));
    EXPECT_EQ(start.getInt("userCount"), 6);
    EXPECT_EQ(rankOf(start, playerId), 6);

    const auto score = [&](int gameId, qint64 coins) {
        server->players().transaction(
            [&] { scoreTournaments(*server, server->players().get(playerId), gameId, coins); });
    };
    score(50, 30'000);
    score(1, 5'000);
    score(77, 90'000); // not one of its games
    client->events.clear();
    advance(5'000);
    const Object update = client->response("trm.update");
    EXPECT_EQ(rankOf(update, playerId), 1);

    // At the end r1 has 12,500 + 30 x 400 = 24,500 points, below the player's 35,000: first place, worth 50,000.
    advance(1'800'000);
    const Object end = client->response("trm.end");
    EXPECT_EQ(rankOf(end, playerId), 1);
    EXPECT_GT(end.getInt("pending_round_id"), 0);
    const Json rounds = player().state("held").at("rounds");
    ASSERT_EQ(rounds.size(), 1);
    EXPECT_EQ(rounds.begin()->at("coins"), 50'000);
    EXPECT_EQ(rounds.begin()->at("type"), 1);

    // Points no longer count, and the next login hears of no tournament.
    score(50, 1'000);
    server->players().transaction(
        [&] { EXPECT_EQ(server->players().shared("tournaments")["101"]["entrants"][playerId.toStdString()], 35'000); });
    client.reset();
    client = enter("Tournament", playerId);
    client->catchUp();
    EXPECT_FALSE(client->has(smartfox::EventType::ExtensionResponse));

    // Ten minutes before the next run starts, the player who stayed hears of it, with nobody in it yet.
    advance(1'190'000);
    client->catchUp();
    EXPECT_FALSE(client->has(smartfox::EventType::ExtensionResponse));
    advance(10'000);
    const Object again = client->response("trm.upcoming");
    EXPECT_EQ(again.getLong("start_second"), 600);
    EXPECT_FALSE(again.getBool("alreadyJoined"));
}

} // namespace
} // namespace sandbox
