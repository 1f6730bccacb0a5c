/*
 * Covers what a player gains over time: trophy ladder bonuses, puzzle pages, loyalty points and
 * daily missions. Tests set the saved player directly, act through a command or an economy
 * function, and compare coins or standing. Later days are reached by moving the clock, with no
 * other event in between.
 */
#include "sandbox/economy/Loyalty.h"
#include "sandbox/economy/Rewards.h"
#include "sandbox/frame/Calendar.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class ProgressionRulesTest : public SandboxTest {
protected:
    void SetUp() override { signIn(); }
    void change(const std::function<void(Player&)>& edit) { server->players().update(playerId, edit); }
    /// The coins that a request pays.
    qint64 payOf(const QString& action, const Fields& form = {})
    {
        const qint64 before = player().coins;
        command(action, form);
        return player().coins - before;
    }
};

TEST_F(ProgressionRulesTest, ALadderBonusPaysOnceAndOnlyWhenReached)
{
    // The bonus id doubles as the number of trophies it needs: 24 trophies pay nothing, 25 pay
    // 500.
    const Fields bonus{{"bonus_type", "ladder_trophy_bonus"}, {"ladder_trophy_bonus_id", "25"}};
    change([](Player& player) { player.trophies = 24; });
    EXPECT_EQ(payOf("update_user_bonus", bonus), 0);
    change([](Player& player) { player.trophies = 25; });
    EXPECT_EQ(payOf("update_user_bonus", bonus), 500);
    EXPECT_EQ(payOf("update_user_bonus", bonus), 0);
}

TEST_F(ProgressionRulesTest, APuzzlePagePaysOnceAllItsPiecesAreOwned)
{
    const auto give = [&](const Json& ids) {
        change([&](Player& player) { grant(*server, player, Json::array({{{"type", "puzzle"}, {"data", ids}}})); });
    };
    // Four pieces are given but 1103 comes twice, so the page still lacks 1104: a duplicate does
    // not fill a gap.
    give({1101, 1102, 1103, 1103});
    EXPECT_EQ(payOf("collect_puzzle"), 0);
    give(Json::array({1104}));
    EXPECT_EQ(payOf("collect_puzzle"), 2000);
    EXPECT_EQ(payOf("collect_puzzle"), 0);
}

TEST_F(ProgressionRulesTest, LoyaltyGrowsFasterWithinAMonthAndARaiseEnds)
{
    // Works the standing out anew on each call, so moving the clock alone can change the result.
    const auto standing = [&](const char* key) { return loyaltyStanding(*server, player()).at(key); };
    change([&](Player& player) {
        addLoyaltyPurchase(*server, player, 240);
        addLoyaltyPurchase(*server, player, 240);
        raiseLoyaltyFor(*server, player, 60);
    });
    // Two purchases of 240 would plainly make 480; the other 24 points come from the faster growth
    // within the month.
    EXPECT_EQ(standing("loyalty_point"), 504);
    EXPECT_EQ(standing("loyalty_level"), 2);
    // 31 days after any date is another calendar month, so the purchase count starts again, and
    // the raise has run out too.
    nowMs += 31 * kSecondsPerDay * 1000;
    EXPECT_EQ(standing("loyalty_level"), 1);
    EXPECT_EQ(standing("this_month_purchase_count"), 0);
}

TEST_F(ProgressionRulesTest, MissionsAdvanceByDeedsAndStartOverEachDayWhileTheScoreStays)
{
    server->fixtures().patch("missions", R"({"unlock_level": 1})");
    // Gives the first task a goal that the test can reach with a single request, and 100 xp below
    // make that level-up possible.
    server->fixtures().edit("missions")["tasks"][0]["goal"] = "level_up";
    change([](Player& player) { player.xp = 100; });
    EXPECT_EQ(command("update_user_bonus", {{"bonus_type", "level_up"}}).at("mission_task_id"), 101);
    EXPECT_EQ(payOf("mission", {{"type", "collect_task_bonus"}, {"task_id", "101"}}), 500);

    nowMs += kSecondsPerDay * 1000;
    const Json block = command("mission", {{"type", "task_score"}}).at("mission");
    EXPECT_EQ(block["task"]["101"]["is_active"], 1);
    EXPECT_EQ(block["task"]["101"]["current"], 0);
    // The 10 points were earned by yesterday's task, whose own progress is back at 0.
    EXPECT_EQ(block["score_info"]["current_score"], 10);
}

} // namespace
} // namespace sandbox
