/*
 * Plays rounds that hand out puzzle pieces and collects finished pages, checking the order of the
 * pieces and what each page pays. A round's piece is granted straight on the saved player, while
 * collecting goes through the game's command. The login reply is read for the level multiplier and
 * the albums.
 */
#include "sandbox/frame/Fixtures.h"
#include "sandbox/http/Login.h"
#include "sandbox/progression/Puzzles.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// Built before the tests run, this object makes the script available to the server. It logs in
// whichever player the form names, with no session or token, so login() can read a full login
// reply for the player who is already signed in.
const Script loginScript("puzzle_test_connect.php", Access::Open,
                         [](Call& call) { logInAs(call, call.text("player"), false); });

using Paid = std::pair<qint64, qint64>;

class PuzzleRules : public SandboxTest {
protected:
    Json login() { return post("puzzle_test_connect.php", {{"player", playerId}}); }
    void SetUp() override { signIn(); }
    void playRounds(int count)
    {
        for (int round = 0; round < count; ++round)
            server->players().update(playerId, [&](Player& player) { giveRoundPiece(*server, player); });
    }
    Json pieces() { return player().state("puzzle_pieces"); }
    /// Coins and chips.
    Paid collect()
    {
        // A copy rather than a reference, since the command changes the saved player.
        const Player before = player();
        command("collect_puzzle");
        return {player().coins - before.coins, player().chips - before.chips};
    }
};

TEST_F(PuzzleRules, EachRoundGivesOneMissingPieceOfTheCurrentPage)
{
    playRounds(2);
    EXPECT_EQ(pieces(), Json({{"1101", 1}, {"1102", 1}}));
    EXPECT_EQ(collect(), Paid(0, 0)) << "two pieces are still missing";
    playRounds(2);
    EXPECT_EQ(collect(), Paid(2000, 0));
    playRounds(1);
    EXPECT_EQ(pieces().value("1201", 0), 1) << "the next page's first";
}

TEST_F(PuzzleRules, APagePaysItsCoinsGrownWithTheLevelOrElseItsChips)
{
    server->players().update(playerId, [](Player& player) { player.level = 11; });
    // Pages of 4, 6 and 9 pieces in turn. Level 11 multiplies coins by 1.5, so the first page's
    // 2,000 becomes 3,000, while the third page pays chips alone. Spelling out the first pair
    // fixes the element type for the braced ones after it.
    for (const auto& [rounds, paid] : {std::pair(4, Paid(3000, 0)), {6, Paid(7500, 0)}, {9, Paid(0, 25)}}) {
        playRounds(rounds);
        EXPECT_EQ(collect(), paid);
    }
    EXPECT_EQ(login().at("levelMultiplierPuzzle"), 1.5);
}

TEST_F(PuzzleRules, AnAlbumsWindowIsCountedFromNowAndItsBundlesAreServedForAnyPlatform)
{
    server->fixtures().patch("puzzles", R"({"albums": [{"id": 1, "ends_in_seconds": 273600, "pages": []}]})");
    const Json album = login().at("album").at(0);
    EXPECT_TRUE(album.at("start_time").is_null());
    // The text carries no zone and fromString takes it as local time, so the server has to write
    // it in local time too.
    EXPECT_EQ(QDateTime::fromString(album.at("end_time").get<QString>(), "yyyy-MM-dd HH:mm:ss").toSecsSinceEpoch(),
              nowMs / 1000 + 273600);
    const QString base = album.at("asset_outter_mobile_sd").get<QString>();
    EXPECT_TRUE(base.endsWith("/albums/"));
}

} // namespace
} // namespace sandbox
