/*
 * Tests the player store, the timers and the random source directly, without going through game
 * requests. The store tests change players inside update() or transaction() and then check what
 * was kept, undone or removed, once across a restart. The timer test moves the sandbox's clock by
 * hand and reads the order of events from a string.
 */
#include "sandbox/frame/Timers.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using SandboxPlayers = SandboxTest;
using SandboxTimers = SandboxTest;

TEST_F(SandboxPlayers, EverythingSurvivesARestartAndNoSecretIsKeptInTheClear)
{
    signIn();
    server->players().update(playerId, [&](Player& edited) {
        edited.name = "O'Brien\"; --";
        // Does not fit in 32 bits, so a narrower column or cast on the way would show.
        edited.coins = 5'000'000'000;
        edited.state("test")["step"] = 3;
        server->players().shared("test")["founder"] = edited.id;
        server->players().link(edited.id, "guest", "the-guests-token");
        EXPECT_TRUE(server->players().once(edited.id, "gift"));
    });
    restart();

    Players& players = server->players();
    EXPECT_EQ(playerId.size(), 8);
    EXPECT_EQ(player().name, "O'Brien\"; --");
    EXPECT_EQ(player().coins, 5'000'000'000);
    EXPECT_EQ(player().state("test").at("step"), 3);
    EXPECT_EQ(players.findBySession(sessionId), playerId);
    EXPECT_EQ(players.findByLogin("guest", "the-guests-token"), playerId);
    // A login is the pair of network and token; the same token under another network finds nobody.
    EXPECT_EQ(players.findByLogin("google", "the-guests-token"), std::nullopt);
    players.transaction([&] {
        EXPECT_FALSE(players.once(playerId, "gift"));
        EXPECT_EQ(toText(players.shared("test")["founder"]), playerId);
    });
    // Looks for the raw token and session id in the bytes of each file in the data folder, while
    // the server is still running.
    for (const QFileInfo& entry : QDir(dataDir.path()).entryInfoList(QDir::Files)) {
        QFile file(entry.filePath());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("the-guests-token") || bytes.contains(sessionId.toUtf8()));
    }
}

TEST_F(SandboxPlayers, ATransferHappensWhollyOrNotAtAll)
{
    Players& players = server->players();
    signIn();
    // The second signIn() overwrites playerId, so the first player's id is kept here.
    const QString giver = playerId;
    signIn();
    for (const QString& id : {giver, playerId})
        players.update(id, [](Player& edited) { edited.coins = 100; });
    const auto transfer = [&](qint64 amount) {
        players.update(playerId, [&](Player& taker) {
            // Claimed inside the same update as the coins, so a transfer that throws gives the
            // claim back and a later one can still succeed.
            if (!players.once(giver, "transfer"))
                return;
            taker.coins += amount;
            players.update(giver, [&](Player& edited) { edited.coins -= amount; });
        });
    };

    // Taking 101 would leave the giver at -1, and the inner update throws. With -101 it is the
    // taker who falls to -1, after the giver has already been raised to 201, so that change must
    // be undone too.
    EXPECT_THROW(transfer(101), std::runtime_error);
    EXPECT_THROW(transfer(-101), std::runtime_error);
    transfer(60);
    // Does nothing, since the transfer of 60 has used up the claim: 100 - 60 = 40 and 100 + 60 =
    // 160.
    transfer(10);

    EXPECT_EQ(players.get(giver).coins, 40);
    EXPECT_EQ(player().coins, 160);
    EXPECT_FALSE(player().spendCoins(161));
    EXPECT_FALSE(player().spendCoins(-1));
    // edit() is refused outside a transaction.
    EXPECT_THROW(players.edit(playerId), std::runtime_error);
}

TEST_F(SandboxPlayers, ARemovedPlayerLeavesNothingToSignInWithAndTheIdIsNotReused)
{
    Players& players = server->players();
    signIn();
    const QString removed = playerId;
    players.link(removed, "guest", "token");
    // Removes the player in the middle of their own update, which must not write them back when it
    // ends.
    players.update(removed, [&](Player& edited) { players.remove(edited.id); });

    EXPECT_FALSE(players.exists(removed));
    EXPECT_FALSE(players.findByLogin("guest", "token") || players.findBySession(sessionId));
    signIn();
    EXPECT_NE(playerId, removed);
}

TEST_F(SandboxTimers, RunInOrderOfTheirTimeAndStopWithTheirOwner)
{
    QString trace;
    Timers lasting(server->scheduler());
    auto passing = std::make_unique<Timers>(server->scheduler());
    lasting.every(400, [&] { trace += 'e'; });
    lasting.cancel(lasting.after(100, [&] { trace += "cancelled"; }));
    // The exception must not reach advance() or stop the other timers.
    lasting.after(100, [] { throw std::runtime_error("ends only this timer"); });
    passing->after(500, [&] {
        // Destroys the owner from within its own callback. The callback must still finish and add
        // 'p', while the second timer of the same owner, due at the same moment, must not run.
        passing.reset();
        trace += 'p';
    });
    passing->after(500, [&] { trace += "orphan"; });

    advance(1200);
    // 'e' at 400, 'p' at 500, 'e' at 800 and 1200.
    EXPECT_EQ(trace, "epee");

    // The clock jumps a whole day, or 216000 periods of 400 ms, but the repeating timer fires once
    // and does not catch up.
    nowMs += 86'400'000;
    advance(100);
    EXPECT_EQ(trace, "epeee");
}

TEST(SandboxRandom, FollowsFromTheSeedAndTheStream)
{
    EXPECT_EQ(Random(1, "a").hex(32), Random(1, "a").hex(32));
    EXPECT_NE(Random(1, "a").hex(32), Random(2, "a").hex(32));
    EXPECT_NE(Random(1, "a").hex(32), Random(1, "b").hex(32));

    Random random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.between(-1, 1));
    // Both bounds are included. The seed is fixed, so the 200 draws are the same on each run.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

} // namespace
} // namespace sandbox
