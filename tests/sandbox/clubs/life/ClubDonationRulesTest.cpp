/*
 * Lets a member of Night Owls donate coins and follows the effect through the reply, the client's
 * user and room variables, the pushed messages and the stored player. member() changes the
 * fixtures before the client arrives, and donate() sends a number of steps, not of coins. The
 * variables are the client's own copy, so a test calls catchUp() after a donation before it reads
 * them through mine() or room().
 */
#include "sandbox/frame/Calendar.h"
#include "tests/sandbox/clubs/ClubRules.h"

namespace sandbox {
namespace {

class DonationRules : public ClubRules {
protected:
    /// A member of Night Owls with these coins, five donations a day of 1,000 coins each, and a second level at 4,000.
    std::unique_ptr<WatchedClient> member(qint64 coins)
    {
        server->fixtures().patch("clubs", R"({"donation": {"baseCoins": 1000, "timesPerDay": 5}})");
        // The second entry is changed in place, so the other levels keep their seeded values.
        Json& levels = server->fixtures().edit("clubs")["levels"];
        levels[1]["donation"] = 4000;
        auto client = arrive(coins);
        const Object joined = ask(*client, "direct_join_club", {{"club_id", clubNamed(*client, "Night Owls")}});
        enterRoom(*client, joined.getString("roomName"));
        return client;
    }
    static Object donate(WatchedClient& client, int steps)
    {
        return ask(client, "donation", {{"donation", steps}}, true);
    }
    // Refers to the client's live state, so a later catchUp() changes what an earlier reference
    // shows.
    static const Object& mine(WatchedClient& client) { return client.mySelf()->variables; }
    static const Object& room(WatchedClient& client) { return client.lastJoinedRoom()->variables; }
};

TEST_F(DonationRules, StepsCostTheBaseEachAndCountAgainstTheDay)
{
    auto client = member(10'000);
    EXPECT_EQ(mine(*client).getInt("today_donation"), 0);

    const Object made = donate(*client, 3);
    ASSERT_TRUE(made.getBool("result"));
    EXPECT_EQ(made.getDouble("balance"), 7'000);
    client->catchUp();
    EXPECT_EQ(mine(*client).getDouble("soft_money"), 7'000);
    EXPECT_EQ(mine(*client).getInt("today_donation"), 3);
    // Stays empty while donations are left for the day, here two of five.
    EXPECT_EQ(mine(*client).getString("next_donation_time"), "");
    EXPECT_EQ(room(*client).getDouble("donation"), 3'000);
    // The user's name in the zone is the player's id, which leads to the stored account.
    EXPECT_EQ(server->players().get(client->mySelf()->name).coins, 7'000);

    // More steps than are left, none, or a negative count are refused whole.
    for (const int steps : {3, 0, -1}) {
        const Object refused = donate(*client, steps);
        EXPECT_FALSE(refused.getBool("result"));
        EXPECT_EQ(refused.getString("message"), "clubDonationLimit");
    }
    // Asking for 3 with 2 left does not take the 2: no coin has moved.
    EXPECT_EQ(server->players().get(client->mySelf()->name).coins, 7'000);
}

TEST_F(DonationRules, TheNextLevelsTotalRaisesTheLevelAndTellsTheClub)
{
    // The second level is at 4,000, so 3 steps stay below it and the 2 that follow reach 5,000.
    auto client = member(10'000);
    ASSERT_TRUE(donate(*client, 3).getBool("result"));
    // Takes the first donation's push off the queue; otherwise the later response() would return
    // it instead of the second one's.
    EXPECT_EQ(client->response("timely_messages").getArray("timely_messages").size(), 1u);
    client->catchUp();
    EXPECT_EQ(room(*client).getInt("level"), 1);
    ASSERT_TRUE(donate(*client, 2).getBool("result"));
    const Object pushed = client->response("timely_messages");
    client->catchUp();
    EXPECT_EQ(room(*client).getInt("level"), 2);
    EXPECT_EQ(room(*client).getInt("max_members"), 35);
    // The total goes on counting over a level and is not reduced by the 4,000.
    EXPECT_EQ(room(*client).getDouble("donation"), 5'000);

    const Array messages = pushed.getArray("timely_messages");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].asObject().getInt("content_type"), 9);
    // Counts the steps of this donation, not the five made that day.
    EXPECT_EQ(messages[0].asObject().getString("donate_times"), "2");
    EXPECT_EQ(messages[1].asObject().getInt("content_type"), 10);
    EXPECT_EQ(messages[1].asObject().getString("level"), "2");
    EXPECT_EQ(messages[1].asObject().getString("max_members"), "35");
}

TEST_F(DonationRules, TheLastDonationNamesTheTimeTheyComeBackAndThenTheyDo)
{
    // A day of a room whose robots keep still.
    server->fixtures().patch("clubs", R"({"robots": {"chatSeconds": 100000, "comeAndGoSeconds": 100000,
                                                     "applySeconds": 100000, "packageSeconds": 100000, "eventSeconds": 100000}})");
    auto client = member(10'000);
    // Taken before the first donation, because the day is counted from there. now() is in seconds,
    // advance() in milliseconds.
    const qint64 first = server->now();
    ASSERT_TRUE(donate(*client, 2).getBool("result"));
    advance(3'600'000);
    ASSERT_TRUE(donate(*client, 3).getBool("result"));
    client->catchUp();
    EXPECT_EQ(mine(*client).getString("next_donation_time"), dateText(first + kSecondsPerDay));
    EXPECT_EQ(donate(*client, 1).getString("message"), "clubDonationLimit");

    // A day after the first, not the last.
    advance(qint64(kSecondsPerDay - 3'600) * 1000 + 100);
    // An hour passed before the last donation and 82,800 s after it, so the clock is 100 ms beyond
    // a day from the first.
    client->catchUp();
    EXPECT_EQ(mine(*client).getInt("today_donation"), 0);
    EXPECT_EQ(mine(*client).getString("next_donation_time"), "");
    // The new day gives back the donations, not the coins: 10,000 - 5,000 is left, just enough for
    // five more.
    EXPECT_EQ(mine(*client).getDouble("soft_money"), 5'000);
    EXPECT_TRUE(donate(*client, 5).getBool("result"));
}

TEST_F(DonationRules, ShortCoinsAreRefusedAndNothingIsCounted)
{
    // One coin short of three steps, but enough for two.
    auto client = member(2'999);
    const Object refused = donate(*client, 3);
    EXPECT_FALSE(refused.getBool("result"));
    EXPECT_EQ(refused.getString("message"), "notEnoughCoins");
    EXPECT_TRUE(donate(*client, 2).getBool("result"));
    client->catchUp();
    // Two and not five: the refused three were not added to the day.
    EXPECT_EQ(mine(*client).getInt("today_donation"), 2);
}

} // namespace
} // namespace sandbox
