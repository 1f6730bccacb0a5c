/*
 * Drives the weekly mission score and the race among players by moving the test clock and
 * overwriting the saved score. Payments are measured as the change in the player's coins, so a
 * request that is refused shows up as 0. Each prize is requested again after it is paid, to prove
 * that it pays only once.
 */
#include "sandbox/frame/Calendar.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class MissionRulesTest : public SandboxTest {
protected:
    void SetUp() override { signIn(); }
    void change(const std::function<void(Player&)>& edit) { server->players().update(playerId, edit); }
    void setScore(int score)
    {
        // The request goes first, so whatever it does to the week's state cannot undo the score
        // written after it.
        command("mission", {{"type", "task_score"}});
        change([&](Player& player) { player.state("missions_this_week")["score"] = score; });
    }
    qint64 payOf(const QString& action, const Fields& form = {})
    {
        const qint64 before = player().coins;
        command(action, form);
        return player().coins - before;
    }
    /// Moves the clock to that many seconds before this week's race ends (6 hours before the week).
    void goToRaceEndLess(qint64 seconds)
    {
        // The end is worked out from the current clock, so repeated calls agree as long as the
        // clock stays within one week. A negative argument goes past the end: -10 is ten seconds
        // after it, still almost six hours before the week turns.
        const qint64 raceEnd = endOfWeek(nowMs / 1000) - 6 * 3600;
        nowMs = (raceEnd - seconds) * 1000;
    }
};

TEST_F(MissionRulesTest, TheChestPaysItsCoinsAtThePlayersLevelOnceItsTargetIsReached)
{
    change([](Player& player) { player.level = 5; });
    // One point below the target of 300 must pay nothing.
    setScore(299);
    EXPECT_EQ(payOf("mission", {{"type", "collect_score_bonus"}}), 0);
    setScore(300);
    const qint64 before = player().coins;
    const Json reply = command("mission", {{"type", "collect_score_bonus"}});
    EXPECT_EQ(reply.at("score_reward"), 30'000);
    EXPECT_EQ(player().coins - before, 30'000);
    EXPECT_EQ(payOf("mission", {{"type", "collect_score_bonus"}}), 0);
}

TEST_F(MissionRulesTest, TheRaceEndsBeforeTheWeekIsSettledWithinAnIntervalAndPaysItsResultOnce)
{
    server->fixtures().patch("missions", R"({"tournament": {"is_running": true}})");
    const Fields ranking{{"type", "get_tournament_list"}};
    goToRaceEndLess(3600);
    setScore(250);
    Json reply = command("mission", ranking);
    EXPECT_EQ(reply.at("is_mission_tournament"), true);
    EXPECT_EQ(reply.at("is_reward"), "0");
    EXPECT_EQ(reply.at("end_time"), nowMs / 1000 + 3600);
    EXPECT_TRUE(command("mission", {{"type", "get_tournament_reward"}}).at("mission_tournament_reward").is_null());

    // Just after the end the race is still listed, but its state has gone from "0" to "2": it is
    // over and not yet settled.
    goToRaceEndLess(-10);
    reply = command("mission", ranking);
    EXPECT_EQ(reply.at("is_mission_tournament"), true);
    EXPECT_EQ(reply.at("is_reward"), "2");

    // Fifteen minutes after the end the race is no longer listed, and its result can be fetched.
    goToRaceEndLess(-900);
    EXPECT_EQ(command("mission", ranking).at("is_mission_tournament"), false);
    const Json result = command("mission", {{"type", "get_tournament_reward"}}).at("mission_tournament_reward");
    EXPECT_EQ(result.at("rank"), 2);
    EXPECT_EQ(result.at("reward"), 20'000);
    // Collecting needs the id from the fetched result, so the result must be asked for first.
    const Fields collect{{"type", "collect_tournament_reward"}, {"id", toText(result.at("id"))}};
    EXPECT_EQ(payOf("mission", collect), 20'000);
    EXPECT_EQ(payOf("mission", collect), 0);
    EXPECT_TRUE(command("mission", {{"type", "get_tournament_reward"}}).at("mission_tournament_reward").is_null());
}

} // namespace
} // namespace sandbox
