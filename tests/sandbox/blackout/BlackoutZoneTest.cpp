/*
 * Tests the blackout game at two levels. The first tests play a Seat directly, with no network, by
 * advancing its own clock and daubing the cells that nextHit finds. The later ones send real
 * clients through the zone: buy a ticket, wait for the matching push, join the named room, buy the
 * card, and compare the stored coins and trophies.
 */
#include "sandbox/frame/Fixtures.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"
#include "sandbox/rooms/blackout/Seat.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox::blackout {
namespace {

class BlackoutRules : public SandboxTest {
protected:
    Seat newSeat(const QString& patch = "{}")
    {
        server->fixtures().patch("blackout", patch);
        const Json& rules = server->fixtures().get("blackout");
        // The fixed seed gives the same deal on every run.
        Random random(1);
        return Seat(rules, Deal::shuffle(rules, random), "card");
    }
    /// Lets time pass until a ball is on the card, and gives its cell.
    static int nextHit(Seat& seat)
    {
        // Only balls called after entry count, and steps of 50 ms mean that a hit is fresh when
        // returned. The loop ends only on a hit, so the round must still have one to come.
        for (const size_t known = seat.called().size();;) {
            seat.advance(50);
            if (seat.called().size() > known && seat.card().cellOf(seat.called().back()) >= 0)
                return seat.card().cellOf(seat.called().back());
        }
    }
    static Object preBuy(smartfox::WatchedClient& client, int bet)
    {
        client.sendExtension("preBuyCard", {{"amount", 1}, {"multiple", 1}, {"bet", bet}});
        return client.response("preBuyCard");
    }
};

TEST_F(BlackoutRules, ADaubScoresBySpeedAndOnlyOnce)
{
    Seat seat = newSeat();
    // Each delay is counted from a hit that may already be up to 50 ms old, so 1950 and 2950 still
    // fall within two and three seconds.
    for (const auto& [delay, points] : {std::pair{500, 200}, {1950, 150}, {2950, 100}}) {
        const int cell = nextHit(seat);
        seat.advance(delay);
        EXPECT_EQ(seat.daub(cell)->getInt("current_points"), points);
        EXPECT_FALSE(seat.daub(cell));
    }
    // Cells run from 0 to 24, so these two lie just outside the card.
    EXPECT_FALSE(seat.daub(-1));
    EXPECT_FALSE(seat.daub(25));
    EXPECT_FALSE(seat.claim());
    EXPECT_FALSE(seat.use("made up"));
    EXPECT_FALSE(seat.trigger({{"powerup_id", "made up"}, {"index", 0}}));
}

TEST_F(BlackoutRules, AFullCardPaysEveryShapeOnceAndEndsTheGame)
{
    // The longer round leaves time for every number on the card to be called.
    Seat seat = newSeat(R"({"roundSeconds": 300})");
    while (!seat.card().marks.all())
        seat.daub(nextHit(seat));
    // One claim pays all the shapes together, 7000 + 3250 + 2000 = 12250, and leaves nothing for a
    // second.
    EXPECT_EQ(seat.claim()->getInt("current_points"), 14 * 500 + 13 * 250 + 2000);
    EXPECT_TRUE(seat.isOver());
    EXPECT_FALSE(seat.claim());
}

TEST_F(BlackoutRules, NoFreezeOutlastsTheClientsPatience)
{
    // A single fast daub earns a power-up here, and the deck holds only the freeze. It asks for 60
    // s, yet a new ball must come within 14 s.
    Seat seat = newSeat(R"({"energy": {"fastDaub": 1}, "powerUps": {"deck": ["freezeTime"], "freezeSeconds": 60}})");
    ASSERT_TRUE(seat.use(seat.daub(nextHit(seat))->getString("powerup_id")));
    const size_t balls = seat.called().size();
    for (int waited = 0; waited < 14'000; waited += 50)
        seat.advance(50);
    EXPECT_GT(seat.called().size(), balls);
}

TEST_F(BlackoutRules, AGoldenBallTakesOneCalledNumberAndOnlyInTime)
{
    Seat seat = newSeat(R"({"energy": {"fastDaub": 1}, "powerUps": {"deck": ["chooseOneFromMulti"]}})");
    const auto useOne = [&] { return seat.use(seat.daub(nextHit(seat))->getString("powerup_id")).value(); };
    const auto choose = [&](Object used, int ball) { return seat.trigger(used.put("choose_num", ball)).has_value(); };

    const Object prompt = useOne();
    // Each hit was daubed as it came, so the number of an open cell has not been called.
    const int uncalled = seat.card().numbers[seat.openCells().front()];
    EXPECT_FALSE(choose(prompt, uncalled));
    // The refused choice before this one must not use up the prompt, but a successful one does.
    EXPECT_TRUE(choose(prompt, seat.called().back()));
    EXPECT_FALSE(choose(prompt, seat.called().back()));

    const Object late = useOne();
    seat.advance(7000);
    EXPECT_FALSE(choose(late, seat.called().back()));
}

TEST_F(BlackoutRules, FriendsWhoTieSplitThePrize)
{
    // A table for two seats the friends together. Neither daubs, so they finish level.
    server->fixtures().patch("blackout", R"({"roundSeconds": 2, "matching": {"tableSizes": [2]}})");
    std::map<QString, std::unique_ptr<smartfox::WatchedClient>> friends;
    for (int i = 0; i < 2; ++i) {
        signIn();
        server->players().update(playerId, [](Player& buyer) { buyer.coins = 100; });
        preBuy(*(friends[playerId] = enter("BlackoutZone", playerId)), 100);
    }
    advance(2500);
    for (const auto& [id, client] : friends) {
        client->joinRoom(client->response("matching").getString("roomName"));
        client->response("afterJoinRoom");
        client->sendExtension("buyCard", {}, client->lastJoinedRoom());
        client->catchUp();
    }
    advance(20'000);
    for (const auto& [id, client] : friends) {
        // The ticket took all 100 coins, so these 90 are each friend's share of the prize.
        EXPECT_EQ(server->players().get(id).coins, 90);
        EXPECT_EQ(server->players().get(id).trophies, 5);
        EXPECT_EQ(server->players().get(id).state("puzzle_pieces").size(), 1u) << "a finished round gives a piece";
    }
}

TEST_F(BlackoutRules, ATicketIsSoldInItsLeagueAndUntilTheEndOfTheVisit)
{
    signIn();
    server->players().update(playerId, [](Player& silver) {
        silver.coins = 10'000;
        silver.trophies = 100;
    });
    const auto client = enter("BlackoutZone", playerId);
    // The player can afford this ticket, so the refusal comes from the league.
    EXPECT_FALSE(preBuy(*client, 2500).getBool("result"));
    // The stored trophies fall during the visit, but the league the player arrived with still
    // counts.
    server->players().update(playerId, [](Player& bronze) { bronze.trophies = 90; });
    EXPECT_TRUE(preBuy(*client, 1000).getBool("result"));
}

TEST_F(BlackoutRules, OnlyARealAffordableTicketOpensARoomAndOnlyToItsHolder)
{
    signIn();
    server->players().update(playerId, [](Player& rich) { rich.coins = 120; });
    const auto client = enter("BlackoutZone", playerId);
    // A negative bet, one that is not offered, and one above the 120 coins held.
    for (int bet : {-100, 7, 250})
        EXPECT_FALSE(preBuy(*client, bet).getBool("result")) << bet;
    EXPECT_TRUE(preBuy(*client, 100).getBool("result"));
    advance(5500);
    const QString room = client->response("matching").getString("roomName");

    const auto stranger = enter("BlackoutZone", "stranger");
    stranger->joinRoom(room);
    stranger->next(smartfox::EventType::RoomJoinError);

    client->joinRoom(room);
    client->response("afterJoinRoom");
    // The card is asked for twice but charged once: 120 - 100 = 20.
    for (int again = 0; again < 2; ++again)
        client->sendExtension("buyCard", {}, client->lastJoinedRoom());
    client->catchUp();
    EXPECT_EQ(player().coins, 20);

    client->leaveRoom();
    client->catchUp();
    advance(30'000);
    // The empty room is removed while both users stay in the zone, and leaving neither refunds nor
    // charges again.
    EXPECT_TRUE(server->game().zone("BlackoutZone")->rooms().empty());
    EXPECT_EQ(server->game().zone("BlackoutZone")->users().size(), 2u);
    EXPECT_EQ(player().coins, 20);
}

} // namespace
} // namespace sandbox::blackout
