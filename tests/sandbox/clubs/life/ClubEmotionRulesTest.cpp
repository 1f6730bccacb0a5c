/*
 * Covers emotions, which are bought with chips in a club room and sent as ordinary public messages
 * holding a small JSON text. The first test follows a purchase from the price list through the
 * refusals to a second login; the other has a second member listen, to see which lines the server
 * passes on. Chips are set on the stored player after arrive() and read back there to show what
 * was charged.
 */
#include "tests/sandbox/clubs/ClubRules.h"

namespace sandbox {
namespace {

using EmotionRules = ClubRules;

Object emotion(int id)
{
    return {{"icon_id", id}, {"type", 2}};
}

TEST_F(EmotionRules, EmotionsAreSoldInTheRoomOncePricedAsTheRoomSaysAndKeptForTheNextVisit)
{
    QString id;
    auto client = arrive(0, &id);
    server->players().update(id, [](Player& player) { player.chips = 20; });
    // Sent before any room is entered: 20 chips would pay for it, so the refusal is about the
    // place alone.
    client->sendExtension("purchase_icon", emotion(7));
    EXPECT_TRUE(client->response("erro").getString("mensagem").contains("club room"));

    const qint64 owls = clubNamed(*client, "Night Owls");
    const QString room = ask(*client, "direct_join_club", {{"club_id", owls}}).getString("roomName");
    const Object welcome = enterRoom(*client, room);
    const Array prices = welcome.getArray("smile_icon_price_setting");
    ASSERT_EQ(prices.size(), 12u);
    EXPECT_EQ(prices[6].asObject().getInt("icon_id"), 7);
    // The price explains the balance below: 20 - 5 = 15 chips.
    EXPECT_EQ(prices[6].asObject().getDouble("price_dinero"), 5);
    EXPECT_TRUE(welcome.getObject("purchased_icons").getIntArray("smile_icon").empty());

    const Object bought = ask(*client, "purchase_icon", emotion(7), true);
    ASSERT_TRUE(bought.getBool("result"));
    EXPECT_EQ(bought.getLong("hardCurrency"), 15);
    EXPECT_EQ(bought.getInt("type"), 2);
    // Icon 7 would be affordable but is owned already, 99 is not in the list of twelve, and 12
    // costs more than the 15 chips left.
    for (const auto& [wanted, key] :
         {std::pair(7, "clubEmotionBought"), std::pair(99, "clubEmotionNotExist"), std::pair(12, "notEnoughCoins")}) {
        const Object refused = ask(*client, "purchase_icon", emotion(wanted), true);
        EXPECT_EQ(refused.getString("message", ""), key) << wanted;
    }
    EXPECT_EQ(server->players().get(id).chips, 15);

    // An emotion is a chat line, sent as often as its owner likes, and another visit knows it bought.
    const QString line = R"({"id":"7","key":"[@#Emotion]","group":"vantry"})";
    // Sent twice with the chips unchanged afterwards, so the purchase is paid for once and its use
    // is free.
    for (int time = 0; time < 2; ++time)
        client->sendPublicMessage(line);
    // Both lines must have reached the server before the connection closes, or the history would
    // lack them.
    client->catchUp();
    EXPECT_EQ(server->players().get(id).chips, 15);
    client->disconnect();
    auto back = connectClient();
    back->login(id, "", "VevAdez", {{"club_version", 1}});
    back->next(EventType::Login);
    // Membership outlasts the connection: the zone names the room at login, and no join command is
    // needed.
    const Object again = enterRoom(*back, back->response("onJoinZone").getString("roomName"));
    EXPECT_EQ(again.getObject("purchased_icons").getIntArray("smile_icon"), std::vector<qint32>{7});
    const Array history = again.getArray("messages");
    // Only the exact text counts, as the history holds other messages too; entries without a
    // message read as "".
    EXPECT_EQ(std::ranges::count_if(history,
                                    [&](const Data& each) { return each.asObject().getString("message", "") == line; }),
              2);
}

TEST_F(EmotionRules, APaidEmotionReachesTheChatOnlyFromItsBuyer)
{
    QString id;
    auto client = arrive(0, &id);
    server->players().update(id, [](Player& player) { player.chips = 20; });
    const QString room =
        ask(*client, "direct_join_club", {{"club_id", clubNamed(*client, "Night Owls")}}).getString("roomName");
    enterRoom(*client, room);
    auto listener = arrive();
    ask(*listener, "direct_join_club", {{"club_id", clubNamed(*listener, "Night Owls")}});
    enterRoom(*listener, room);
    // Tells whether the other member received exactly this line. The sender catches up first, so
    // that the server has dealt with the line before the listener looks. The events are not
    // removed, so each line tested needs a text of its own.
    const auto heard = [&](const QString& line) {
        client->catchUp();
        listener->catchUp();
        return std::ranges::any_of(listener->events, [&](const smartfox::Event& each) {
            return each.type == EventType::PublicMessage && each.message == line;
        });
    };

    // Free ones, and lines that only look like emotions, are anyone's; a paid one, under either of its ids, is not.
    const QString free = R"({"id":"3","key":"[@#Emotion]"})";
    client->sendPublicMessage(free);
    EXPECT_TRUE(heard(free));
    // The id comes once as text and once as a number, and both forms must be recognised as the
    // paid emotion.
    for (const QString unpaid : {R"({"id":"7","key":"[@#Emotion]"})", R"({"id":10007,"key":"[@#Emotion]"})"}) {
        client->sendPublicMessage(unpaid);
        EXPECT_EQ(client->response("erro").getString("mensagem"), "emotion not bought");
        EXPECT_FALSE(heard(unpaid));
    }

    ask(*client, "purchase_icon", emotion(7), true);
    // The additional name field makes this text differ from the refused one, so a match can only
    // be the line sent after the purchase.
    const QString paid = R"({"id":"7","key":"[@#Emotion]","name":"bought"})";
    client->sendPublicMessage(paid);
    EXPECT_TRUE(heard(paid));
}

} // namespace
} // namespace sandbox
