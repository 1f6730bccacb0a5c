/*
 * Checks three kinds of loyalty benefit: the daily calendar, gifts held in the club's messages,
 * and the contact card pictures. Replies are compared with the saved player, because the two may
 * differ on purpose. A test must connect first, since that sets the player and session which edits
 * and commands use.
 */
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/economy/Vip.h"
#include "sandbox/frame/Fixtures.h"
#include "tests/sandbox/SandboxTest.h"

#include <QImage>

namespace sandbox {
namespace {

class LoyaltyRules : public SandboxTest {
protected:
    // The base class is built before this initializer runs, so its server can already answer. One
    // token for the whole test makes each connect sign in the same guest.
    LoyaltyRules() : token(toText(post("get_guest_token.php", {{"device_id", "phone"}}).at("token"))) {}

    Json connect()
    {
        const Json reply = post("guest_connect.php", {{"token", token}});
        playerId = toText(reply.at("user").at("id"));
        sessionId = toText(reply.at("sid"));
        return reply;
    }
    void change(const std::function<void(Player&)>& edit) { server->players().update(playerId, edit); }

    QString token;
};

TEST_F(LoyaltyRules, TheCalendarsAnswerLeavesTodaysChipsForTheClientToAdd)
{
    server->fixtures().patch("bonuses", R"({"calendar": {"extras": {"1": [{"type": "chips", "data": 4}]}}})");
    const Json day = connect().at("daily_bonus_multiple").at(0);
    EXPECT_EQ(day.at("reward_items").at(0).at("type"), "chips");
    EXPECT_EQ(day.at("reward_items").back().at("type"), "coins") << "the coins come last, for the tile to show";
    const qint64 chipsBefore = player().chips;

    const Json answer = command("collect_daily_bonus_multiple");
    // The client adds the chips itself, so the answer keeps the old balance while the saved one
    // has grown: with 10 chips before, the answer says 10 and the player has 14. Coins are
    // answered as the new balance.
    EXPECT_EQ(answer.at("chips"), chipsBefore);
    EXPECT_EQ(player().chips, chipsBefore + 4);
    EXPECT_EQ(answer.at("coins"), player().coins);
}

TEST_F(LoyaltyRules, ALoyaltyGiftAddsItsPointsAndTellsWhereTheyBroughtThePlayer)
{
    connect();
    QString id;
    change([&](Player& player) {
        // The message id exists only once the edit has run, so it is carried out through the
        // captured variable.
        id = holdVipMessage(player, "Points", "For you",
                            Json::parse(R"([{"type": "loyalty", "data": {"add_loyalty_point": 600}}])"));
    });
    const Json answer = command("vip_club", {{"id", id}, {"type", "collect"}});
    const Json& data = answer.at("reward_items").at(0).at("data");
    EXPECT_EQ(data.at("add_loyalty_point"), 600);
    EXPECT_EQ(data.at("loyalty_level"), 1);
    EXPECT_EQ(data.at("loyalty_point"), 600);
    // Signing in again also replaces the session, so the refusal below shows that the collected
    // gift is remembered beyond the session that took it.
    EXPECT_EQ(connect().at("loyalty").at("loyalty_point"), 600);
    EXPECT_EQ(command("vip_club", {{"id", id}, {"type", "collect"}}).at("status"), "error");
}

TEST_F(LoyaltyRules, TheContactCardIsDrawnInEveryLanguageForThePlayersWhoHaveTheContact)
{
    EXPECT_EQ(connect().at("is_contact_popup"), false);
    change([](Player& player) {
        openVipContact(player);
        holdVipMessage(player, "Hello", "Hi");
    });
    const Json reply = connect();
    EXPECT_EQ(reply.at("is_contact_popup"), true);
    const Json& files = reply.at("vip_club").at("contact_file");
    EXPECT_EQ(files.size(), 7u);

    // Patched after the addresses were handed out, so the height has to be read when a card is
    // fetched.
    server->fixtures().patch("bonuses", R"({"vip": {"card_height": 8}})");
    for (const char* language : {"EN", "PTPT"}) {
        const QString address = toText(files.at(language));
        QImage card;
        card.loadFromData(finish(startPost(address.section('/', 3))));
        EXPECT_EQ(card.height(), 8) << language;
    }
}

} // namespace
} // namespace sandbox
