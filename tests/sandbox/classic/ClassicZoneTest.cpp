/*
 * Tests the classic bingo room, mostly through a real client seated in Multi1, and its Ticket
 * directly in the last test. The helpers send a command or advance the clock and then let the
 * client catch up, so the variables read next reflect what the server did. Time decides the phase:
 * buying comes first, and the round is playing after 21 seconds.
 */
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/rooms/classic/Ticket.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox::classic {
namespace {

class ClassicRules : public SandboxTest {
protected:
    void sitDown()
    {
        signIn();
        server->players().update(playerId, [](Player& player) { player.coins = 1000; });
        client = enter("MultiplayerZone", playerId, "Multi1");
    }
    void send(const QString& command, const Object& params = {})
    {
        client->sendExtension(command, params, client->lastJoinedRoom());
        client->catchUp();
    }
    bool buy(int amount, int multiple)
    {
        send("buyCard", {{"amount", amount}, {"multiple", multiple}});
        // The outcome of a purchase is read from the player's own variable, not from a reply.
        return client->mySelf()->variables.getInt("buyCardStatusCode") == 1;
    }
    Object roomAfter(qint64 seconds)
    {
        advance(seconds * 1000);
        client->catchUp();
        return client->lastJoinedRoom()->variables;
    }

    std::unique_ptr<smartfox::WatchedClient> client;
};

TEST_F(ClassicRules, OnlyWhatIsOfferedAndAffordableIsSoldAndOnlyUntilTheDealIsItTakenBack)
{
    sitDown();
    // The amounts 0, -1 and 5 and the multiples 4 and -1 are not offered. Four cards at 3 are, but
    // cost 1200 against 1000 coins.
    for (const auto& [amount, multiple] : {std::pair{0, 1}, {-1, 1}, {5, 1}, {1, 4}, {1, -1}, {4, 3}})
        EXPECT_FALSE(buy(amount, multiple)) << amount << " at " << multiple;
    EXPECT_TRUE(buy(2, 3));
    // The 400 coins left would cover this, but the player already has cards for the round.
    EXPECT_FALSE(buy(1, 1));
    EXPECT_EQ(player().coins, 400);

    roomAfter(19);
    send("cancelBuyCard");
    EXPECT_NE(client->response("cancelBuyCard").getInt("statusCode"), 0);
    EXPECT_EQ(player().coins, 400);
}

TEST_F(ClassicRules, RobotsWinTheBingosAndTheNextRoundFollows)
{
    sitDown();
    Object room = roomAfter(21);
    ASSERT_EQ(room.getString("gameState"), "PLAYING");
    // The player bought nothing, so the six buyers are robots.
    EXPECT_EQ(room.getInt("totalBuyCardPlayerAmount"), 6);
    const int bingos = room.getInt("totalWinCount");
    // The limit ends the loop even if the round never does.
    for (int second = 0; second < 230 && room.getString("gameState") == "PLAYING"; ++second)
        room = roomAfter(1);
    EXPECT_EQ(std::ranges::count(client->events, "bingo", &smartfox::Event::command), bingos);
    EXPECT_EQ(roomAfter(21).getString("gameState"), "PLAYING");
}

TEST_F(ClassicRules, ClosingTimeRefundsWhatWasNotPlayed)
{
    // The clock begins at 22:13:20.
    server->fixtures().patch("classic", R"({"hours": {"opens": "10:00:00", "closes": "22:13:30"}})");
    sitDown();
    EXPECT_TRUE(buy(2, 1));
    // Eleven seconds on it is 22:13:31, just past closing, and the 200 coins paid come back.
    EXPECT_TRUE(roomAfter(11).getObject("timePlan").getBool("isLocked"));
    EXPECT_FALSE(buy(1, 1));
    EXPECT_EQ(player().coins, 1000);
}

TEST_F(ClassicRules, OnlyCalledNumbersCountAndNothingPaysTwice)
{
    Random random(1);
    Ticket ticket(server->fixtures().get("classic"), {});
    ticket.deal(random);
    const Card card = ticket.hands().front();
    // The balls follow the card's cell order and the count is 4, so only cells 0 to 3 have been
    // called. The free cell's 0 is then taken out, which leaves 24 balls.
    Draw draw{{card.numbers.begin(), card.numbers.end()}, 4};
    std::erase(draw.balls, 0);

    EXPECT_EQ(ticket.daub(card.uuid, 0, draw), Ticket::Daub::New);
    EXPECT_EQ(ticket.daub(card.uuid, 0, draw), Ticket::Daub::Repeated);
    for (const int cell : {-1, 4, k_FreeCell, 25})
        EXPECT_EQ(ticket.daub(card.uuid, cell, draw), Ticket::Daub::Refused) << cell;
    // Claiming every cell does not help, since only cells with called numbers count.
    EXPECT_TRUE(ticket.claim(card.uuid, Cells().set(), draw).isEmpty());

    const Object coins = ticket.use("coinsAwardThree", draw, random).getArray("cards").at(0).asObject();
    const int cell = coins.getArray("indexes").at(0).asInt();
    const Object request{{"type", "coinsAwardThree"}, {"uuid", card.uuid}, {"index", cell}};
    // The coins are paid only after their cell has been daubed, and then once.
    EXPECT_FALSE(ticket.trigger(request, draw, random));
    draw.count = 24;
    ticket.daub(card.uuid, cell, draw);
    EXPECT_TRUE(ticket.trigger(request, draw, random));
    EXPECT_FALSE(ticket.trigger(request, draw, random));

    // The bits are cells 0 to 4, the top row. Called numbers are enough here, even where no daub
    // was made. The card is then settled, so a fuller claim gets nothing.
    EXPECT_EQ(ticket.claim(card.uuid, Cells(0b11111), draw), QStringList{"any_row_pattern"});
    EXPECT_TRUE(ticket.claim(card.uuid, Cells().set(), draw).isEmpty());
}

} // namespace
} // namespace sandbox::classic
