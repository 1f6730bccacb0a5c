/*
 * Follows the VIP club from the messages held for a player to the page with the ways to reach the
 * contact. Messages are put on the player before arrival and then show up in the lobby one after
 * another. A plain message is confirmed and one with rewards is collected, both through the
 * vip_club request, and the answer closes the popup. A message whose request failed is still held
 * by the backend, so it returns when the lobby is next entered.
 */
#include "sandbox/economy/Vip.h"
#include "backend/records/VEVAdezVO.h"
#include "core/events/EconomyEvents.h"
#include "economy/rewards/RewardItem.h"
#include "economy/vip/PopupVIP.h"
#include "economy/vip/PopupVIPMessage.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "sandbox/economy/HeldRewards.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/Models.h"

namespace {

using sandbox::Player;
using testing::ElementsAre;

using VipRecordTest = RecordTest;

class VipTest : public LobbyTest {
protected:
    // The messages and the contact are set up on the player inside arriveAs, so both are in place
    // when the lobby first asks for them.
    void arriveWith(const std::function<void(Player&)>& messages, bool hasContact = true)
    {
        arriveAs([&](Player& player) {
            messages(player);
            sandbox::openVipContact(player, hasContact);
        });
    }
    // Gives the type of each vip_club request in the order sent, which lets a test tell a
    // confirmation from a collection.
    QStringList typesSent()
    {
        QStringList types;
        for (const auto& request : requests("vip_club"))
            types.append(request.form.value("type"));
        return types;
    }
    static QStringList opened() { return DesktopUrlOpener::instance().opened(); }
};

TEST_F(VipRecordTest, AGiftListsEachRewardAsItsIconAndAmount)
{
    const Value items = Value::fromJson(R"([{"type": "coins", "data": 5000}, {"type": "chips", "data": 2},
        {"type": "loyalty", "data": {"add_loyalty_point": 30, "loyalty_level": 1, "loyalty_point": 530,
         "loyalty_this_level_begin": 500, "loyalty_next_level_begin": 2000, "this_month_purchase_count": 0}}])")
                            .value();
    // For loyalty the amount is what the gift adds, 30, and not the resulting total of 530 that
    // stands beside it.
    EXPECT_EQ(PopupVIPMessageCoins::RewardsLine(RewardItem::ParseItems(items.asArray())),
              R"(<sprite="invite_coins" index=1>5,000<sprite="balance_chip" index=1>2)"
              R"(<sprite="loyalty_point" index=1>30)");

    const VEVAdezVO::Message message(table(R"({"id": 4, "subject_en": "Hello", "subject_it": "", "is_confirm": "0"})"));
    EXPECT_EQ(message.GetSubject(5), "Hello") << "an empty Italian subject falls back to English";
}

TEST_F(VipTest, APlainMessageIsConfirmedAndAGiftCollectedEachClosingOnItsOwnAnswer)
{
    arriveWith([](Player& player) {
        // The rewards decide the popup: without them the message opens as popup_vip_message, with
        // them as popup_vip_message_allreward.
        sandbox::holdVipMessage(player, "Welcome", "I am your host");
        sandbox::holdVipMessage(player, "A gift", "For you", Json::array({{{"type", "coins"}, {"data", 100}}}));
    });
    tap("popup_vip_message/confirm");
    wait("popup_vip_message_allreward/collect");
    EXPECT_FALSE(find("popup_vip_message"));
    tap("popup_vip_message_allreward/collect");
    waitGone("popup_vip_message_allreward");
    EXPECT_THAT(typesSent(), ElementsAre("confirm", "collect"));
    returnToLobby();
    // Leaves time for a message to come back, so that the check below does not pass merely because
    // it ran too early.
    step(1);
    EXPECT_FALSE(find("popup_vip_message") || find("popup_vip_message_allreward"));
}

TEST_F(VipTest, AFailedAnswerClosesOnlyTheShownMessageWhichComesBackAtTheNextArrival)
{
    arriveWith([](Player& player) {
        sandbox::holdVipMessage(player, "First", "One");
        sandbox::holdVipMessage(player, "Second", "Two");
    });
    // The refusal is used up by the first message. It closes and the second takes its place, is
    // confirmed normally and stays away, so the next arrival shows the first alone.
    fault("action vip_club refuse 1 times");
    tap("popup_vip_message/confirm");
    waitForText("popup_vip_message/subject", "Second");
    tap("popup_vip_message/confirm");
    waitGone("popup_vip_message");
    returnToLobby();
    waitForText("popup_vip_message/subject", "First");
}

TEST_F(VipTest, AConfirmationLostOnTheWayIsAFailureThatClosesTheMessageUntilTheNextArrival)
{
    // Without retries a lost answer counts as a failure straight away, and the time-out of five
    // seconds sets the pace of the steps below. Both have to be in place before the player
    // arrives.
    sandbox().fixtures().patch("account", R"({"settings": {"api_call_timeout": 5, "api_call_retry": 0}})");
    arriveWith([](Player& player) { sandbox::holdVipMessage(player, "Welcome", "Hi"); });
    const auto answers = heard<SocialBonusCoinsCollectedEvent>();

    fault("action vip_club malformed 1 times");
    tap("popup_vip_message/confirm");
    // The limit of three seconds lies below the time-out, so the unreadable answer itself has to
    // close the message.
    waitGone("popup_vip_message", 3);
    EXPECT_FALSE(find("effect_wait"));
    returnToLobby();
    wait("popup_vip_message/confirm");

    // Given up at its time-out, which also takes the connection down.
    fault("action vip_club stall");
    tap("popup_vip_message/confirm");
    // After four of the five seconds the popup must still be open; the wait of up to three more
    // then covers the time-out.
    step(4);
    EXPECT_TRUE(find("popup_vip_message")) << "the popup waits for its answer";
    wait("popup_text_dialogue/yes", 3);
    EXPECT_FALSE(find("popup_vip_message") || find("effect_wait"));
    // One answer for the malformed reply and one for the stalled request: a failure is announced
    // like a success, but with an error status.
    ASSERT_EQ(answers->size(), 2);
    for (const auto& answer : *answers)
        EXPECT_EQ(answer.param.get("status").text(), "error");
}

TEST_F(VipTest, AnAnswerThatComesDuringTheOpeningStillClosesTheGiftAndPaysOnce)
{
    const Json coins = Json::array({{{"type", "coins"}, {"data", 700}}});
    arriveWith([&](Player& player) {
        sandbox::holdVipMessage(player, "First", "One", coins);
        sandbox::holdVipMessage(player, "Second", "Two", coins);
        player.coins = 1000;
    });
    tap("popup_vip_message_allreward/collect");
    waitForText("popup_vip_message_allreward/subject", "Second");
    auto* second = Scene::findAnywhere<PopupVIPMessageCoins>();
    // The gift must already be on screen, since the confirmation below is meant to fall into its
    // opening.
    ASSERT_TRUE(second && Scene::isActive(second->item()));
    // Still scaling in: its answer comes before the opening is over.
    second->onConfirm();
    step(0.3);
    EXPECT_FALSE(find("popup_vip_message_allreward"));
    EXPECT_EQ(posts("vip_club"), 2);
    // Both gifts are paid once: 1000 + 700 + 700. A repeated request would also show in the count
    // of posts above.
    EXPECT_EQ(player().coins, 2400);
}

TEST_F(VipTest, TheContactPageReachesTheContactByEveryWay)
{
    arriveWith([](Player& player) { sandbox::holdVipMessage(player, "Welcome", "Hi"); });
    tap("popup_vip_message/contact");
    wait("popup_vip/card");
    EXPECT_FALSE(find("popup_vip_message"));
    EXPECT_EQ(text("contact_chat_label") + '|' + text("contact_email_label") + '|' + text("contact_social_label") +
                  '|' + text("contact_web_label"),
              "Chat|E-mail|Social|Website");
    // The opener is shared and may hold addresses from earlier, so only what comes after this
    // point is compared.
    const int before = int(opened().size());

    tap("contact_email");
    tap("contact_web");
    tap("contact_social");
    tap("contact_social");
    // The support page follows the messenger's chat by a second, so a shorter step would miss the
    // fourth address.
    step(1.2);
    const QStringList addresses = opened().mid(before);
    ASSERT_EQ(addresses.size(), 4);
    EXPECT_EQ(addresses[0], "mailto:vip@vantry.example?subject=Vantry%20Bingo%20support-" + playerId);
    EXPECT_EQ(addresses[1], "https://www.vantry.example/user_details.htm?lang=US&id=" + playerId);
    // One attempt for two quick taps: the messenger's chat, and a second later the support page.
    EXPECT_EQ(addresses[2], "https://chat.example/vantry-bingo");
    EXPECT_EQ(addresses[3], "https://social.example/vantry-bingo");

    tap("contact_social");
    away(1);
    step(1.2);
    // Four addresses from before plus the chat make five; the support page would have been the
    // sixth.
    EXPECT_EQ(opened().size(), before + 5) << "the messenger took the player away, so the page is not opened";
}

TEST_F(VipTest, ACardTooSmallToShowTakesTheContactPageOutOfTheQueue)
{
    sandbox().fixtures().patch("bonuses", R"({"vip": {"card_height": 8}})");
    arriveWith([](Player& player) { sandbox::holdVipMessage(player, "Welcome", "Hi"); });
    // The message has to be gone first, so that nothing but the size of the card can keep the
    // contact page from showing.
    tap("popup_vip_message/confirm");
    waitGone("popup_vip_message");
    tap("vip_button");
    step(1);
    EXPECT_FALSE(find("popup_vip"));
}

TEST_F(VipTest, WithoutTheContactPageTheMessageHasNoContactAndTheLockShowsItsHint)
{
    // Passing false withholds the contact, which takes the contact button off the message and puts
    // the lock in place of the VIP button.
    arriveWith([](Player& player) { sandbox::holdVipMessage(player, "Welcome", "Hi"); }, false);
    wait("popup_vip_message/confirm");
    EXPECT_FALSE(find("popup_vip_message/contact"));
    tap("popup_vip_message/confirm");
    waitGone("popup_vip_message");
    EXPECT_FALSE(find("vip_button"));
    tap("vip_locked");
    wait("vip_locked_hint");
    EXPECT_FALSE(find("popup_vip"));
}

} // namespace
