#include "core/events/ProgressionEvents.h"
#include "progression/tournaments/TournamentBoard.h"
#include "progression/tournaments/TournamentManager.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/harness/ItemQuery.h"

#include <QQuickItem>

namespace {

using sandbox::Player;
using Tournament::TournamentBoard;
using Tournament::TournamentManager;

class TournamentBoardJourney : public LobbyTest {
protected:
    Json& tournament() { return sandbox().fixtures().edit("tournaments")["tournaments"][0]; }
    void arriveAtLevel7(const std::function<void()>& setUp = {})
    {
        arriveAs([&](Player& player) {
            player.coins = 5000;
            player.chips = 20;
            player.level = 7;
            if (setUp)
                setUp();
        });
    }
    TournamentBoard* board() const
    {
        return TournamentManager::Instance() ? TournamentManager::Instance()->Board() : nullptr;
    }
    QString textOf(const QString& name) { return ItemQuery::textOf(wait(name)); }
};

TEST_F(TournamentBoardJourney, TheBoardCountsDownAndAJoinTappedTwiceIsChargedOnce)
{
    arriveAtLevel7();
    wait("tournament_board");
    EXPECT_EQ(textOf("tournament_pre_timer"), "00:10:00");
    EXPECT_EQ(textOf("tournament_paid_ranks"), "10");
    // Twice before the answer: the button stays tappable until then.
    QQuickItem* join = wait("tournament_join");
    ASSERT_TRUE(tryTap(join));
    ASSERT_TRUE(tryTap(join));
    waitForText("tournament_join_text", "ROUND ABOUT TO START");
    EXPECT_EQ(player().coins, 4000);
    EXPECT_FALSE(isReachable(find("tournament_join")));

    tap("tournament_hide");
    step(1);
    EXPECT_FALSE(isReachable(find("tournament_board")));
    tap("tournament_center");
    step(1);
    EXPECT_TRUE(isReachable(find("tournament_hide")));
    EXPECT_FALSE(isReachable(find("tournament_center")));
}

} // namespace
