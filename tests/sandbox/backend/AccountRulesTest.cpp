/*
 * Checks guest sign-in, daily bonuses, code verification and bonus links through the HTTP scripts.
 * The fixture fetches a guest token once, and connect trades it for a session that later commands
 * carry. Tests connect again to see the state a returning player is given, and move nowMs directly
 * to change the day.
 */
#include "sandbox/frame/Calendar.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class AccountRules : public SandboxTest {
protected:
    // The base class has already started the server, so a request can be made this early.
    AccountRules() : token(toText(post("get_guest_token.php", {{"device_id", "phone"}}).at("token"))) {}

    Json connect(const Fields& query = {})
    {
        const Json reply = post("guest_connect.php", {{"token", token}}, query);
        playerId = toText(reply.at("user").at("id"));
        sessionId = toText(reply.at("sid"));
        return reply;
    }

    QString token;
};

TEST_F(AccountRules, OnlyAnIssuedTokenSignsInAndItSurvivesARestart)
{
    EXPECT_EQ(post("guest_connect.php", {{"token", "made-up"}}).at("status"), "error");
    EXPECT_EQ(connect().at("is_new"), true);
    const QString id = playerId;
    EXPECT_GE(id.size(), 8);

    restart();
    EXPECT_EQ(connect().at("is_new"), false);
    EXPECT_EQ(playerId, id);
}

TEST_F(AccountRules, TheRunOfDaysGrowsByTheDayAndBreaksAfterAMissedOne)
{
    connect();
    const qint64 firstDay = command("collect_daily_bonus_multiple").at("coins");
    // The other bonus command must not pay a second time on the same day.
    EXPECT_EQ(command("update_user_bonus", {{"bonus_type", "daily_bonus"}}).at("status"), "error");
    EXPECT_EQ(connect().at("collected_daily_bonus_multiple"), "1");

    nowMs += kSecondsPerDay * 1000;
    EXPECT_EQ(connect().at("daily_bonus_multiple").at(1).at("is_current_days"), "1");
    EXPECT_EQ(command("collect_daily_bonus_multiple").at("coins"), firstDay + 350);

    // Two days on from the second day leaves the third without a visit, so the run starts again at
    // 1.
    nowMs += 2 * kSecondsPerDay * 1000;
    EXPECT_EQ(connect().at("days_in_a_row"), 1);
}

TEST_F(AccountRules, ThreeWrongCodesBlockEvenTheRightOneForAWhile)
{
    connect();
    command("save_user_info", {{"type", "email"}, {"value", "ann@mail.example"}});
    const auto verify = [this](const QString& code) {
        return command("save_user_info", {{"type", "verify_code"}, {"verify_type", "email"}, {"value", code}});
    };
    for (const int error : {2, 1, 3})
        EXPECT_EQ(verify("0").at("error_code_num"), error);
    // The right code is refused too while the block lasts, and works once the 30 minutes have
    // passed.
    EXPECT_EQ(verify("123456").at("block_timers"), 30);

    nowMs += 30 * 60 * 1000;
    EXPECT_EQ(verify("123456").at("email_is_verified"), true);
}

TEST_F(AccountRules, AUsedOrUnknownBonusLinkIsReportedAtSignIn)
{
    connect();
    command("collect_free_bonus", {{"bonus_id", "welcome"}});
    EXPECT_EQ(connect({{"bonus_id", "welcome"}}).at("bonuses_status").at("welcome"), "collected");
    EXPECT_EQ(connect({{"bonus_id", "old"}}).at("bonuses_status").at("old"), "expired");
}

} // namespace
} // namespace sandbox
