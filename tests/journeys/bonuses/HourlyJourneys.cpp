/*
 * Plays the hourly bonus and its prize wheels through the lobby's own buttons, against a sandbox
 * backend whose fixtures, faults and wheel prize are arranged by each test. A journey arrives,
 * taps, lets time pass with step, and then compares the screen, the player's record on the server
 * and the number of posts. The free wheel posts collect_bonus, while bought and won wheels post
 * collect_purchased_wheel, so the counts show whether a spin was asked for twice. The last two
 * tests run once for each kind of wheel and moment of leaving.
 */
#include "backend/SocialImpl.h"
#include "backend/records/GameVO.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/hourly/HourlyBonusController.h"
#include "economy/wheels/HourlyWheelScript.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Controls.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/economy/PrizeWheels.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/popups/PopupManager.h"

namespace {

using sandbox::Player;

class HourlyJourney : public LobbyTest {
protected:
    // Patched before any arrival, so each expected balance below is 10,000 plus what was paid.
    void SetUp() override { sandbox().fixtures().patch("account", R"({"starting_coins": 10000})"); }

    // The prize must be one of the opened wheel's labels, or valueAtTheTop could not find it, and
    // it has to be set before the spin is asked for.
    void fixPrize(qint64 coins) { sandbox().service<sandbox::WheelPrizes>().fixed = coins; }

    /// A player whose cycle is at its wheel.
    void arriveAtTheWheel()
    {
        // A next time of 0 makes the bonus due at once, and the count of 3 puts the wheel in the
        // place of the plain collect.
        arriveAs([](Player& player) { player.state("hourly") = {{"time_next_bonus", 0}, {"hourly_bonus_count", 3}}; });
    }

    // Gives the first of the three state items that is found for the day, or "nothing" when none
    // of them is.
    QString dayShows(int day)
    {
        for (const char* state : {"Off", "Ready", "On"}) {
            if (find(QString("day_%1/%2").arg(day).arg(state)))
                return state;
        }
        return "nothing";
    }

    // Waits for the disc, so it can be called right after a tap. The script is looked up on each
    // call rather than kept, because a wheel may be closed and opened again between two calls.
    HourlyBonus::HourlyWheelScript& disc()
    {
        return *Scene::require<HourlyBonus::HourlyWheelScript>(wait("wheel_disc"));
    }

    /// The value whose label stands under the stopper at 12 o'clock.
    qint64 valueAtTheTop()
    {
        // Whole turns are dropped, so a disc that has turned 1,845 degrees is compared as 45.
        const float angle = std::fmod(disc().DiscAngle(), 360.0f);
        const QHash<qint64, float>& labels = disc().Labels();
        for (auto each = labels.begin(); each != labels.end(); ++each) {
            // The tolerance absorbs float rounding only. A disc that rests between two labels
            // matches none of them.
            if (std::abs(each.value() - angle) < 0.01f)
                return each.key();
        }
        // No test expects -1, so a disc that has not stopped on a label fails the comparison.
        return -1;
    }

    /// The collect button can be tapped once the prize screen has played.
    void collectThePrize()
    {
        wait("collect");
        step(4);
        tap("collect");
    }
};

TEST_F(HourlyJourney, ACollectShowsTheAmountWithItsLoyaltyShareAndStartsTheCountdown)
{
    // The base of 1,000 and a share of 0.2 make 1,200, which takes the balance from 10,000 to
    // 11,200. Both edits come before the arrival, so the player signs in under them.
    sandbox().fixtures().edit("bonuses")["hourly"]["coins"] = 1000;
    sandbox().fixtures().edit("loyalty")["privileges"][0]["hourly_bonus"] = 0.2;
    arrive();
    EXPECT_EQ(dayShows(1), "nothing") << "the collect face hides the days";

    tap("hourly_collect");
    // These waits follow one label through its changes and must keep this order: the base, the sum
    // with the loyalty share, then zero once the amount has gone to the balance.
    waitForText("hourly_amount", "1,000", 3);
    waitForText("hourly_amount", "1,200");
    waitForText("hourly_amount", "0");
    waitForText("coins", "11,200");
    EXPECT_EQ(player().coins, 11200);

    // Time has moved on while the label played, so the hour gets five seconds of tolerance, and
    // the timer may read anything from 00:59:50 to 00:59:59.
    const double next = player().state("hourly").at("time_next_bonus").get<double>();
    EXPECT_NEAR(next - Storage::GetInstance().ServerTime, 3600, 5);
    EXPECT_TRUE(text("hourly_timer").startsWith("00:59:5"));
    EXPECT_EQ(dayShows(1), "On");
    EXPECT_EQ(dayShows(2), "Off");
    EXPECT_EQ(dayShows(3), "Off");
}

TEST_F(HourlyJourney, ARefusedCollectLeavesTheButtonWorking)
{
    arrive();
    // The refusal is used up by the first tap. The second one goes through and pays 200, and both
    // posts are counted because the refused one was sent too.
    fault("action collect_bonus refuse 1 times");
    tap("hourly_collect");
    step(1);
    EXPECT_EQ(player().coins, 10000);
    tap("hourly_collect");
    wait("hourly_timer");
    EXPECT_EQ(player().coins, 10200);
    EXPECT_EQ(posts("collect_bonus"), 2);
}

// The bought wheel's failure is its own: it does not free the hourly button while that one's collect is still out.
TEST_F(HourlyJourney, ABoughtWheelsFailureLeavesACollectThatIsOutWaiting)
{
    arrive();
    // The reply is held far longer than the steps before the count, so the first collect is still
    // out when the button is tapped again.
    fault("action collect_bonus delay 15 1 times");
    tap("hourly_collect");
    step(0.5);
    // Raised by hand, with no wheel bought. If any failure freed the hourly button, the next tap
    // would post a second collect.
    Events::instance().Raise(SocialBonusRequestFailEvent({{"action", "collect_purchased_wheel"}}));
    tap("hourly_collect");
    step(1);
    EXPECT_EQ(posts("collect_bonus"), 1) << "a second collect while the first is out";
    // The limit of this wait has to outlast the 15 seconds for which the reply is held.
    wait("hourly_timer", 20);
    EXPECT_EQ(player().coins, 10200);
}

TEST_F(HourlyJourney, TheFreeWheelStopsOnTheServersPrizeAndPaysItOnCollect)
{
    fixPrize(5000);
    arriveAtTheWheel();
    EXPECT_EQ(SocialEngine::backend().GameVO()->BonusCount(), 3);
    tap("hourly_spin");
    tap("spin");
    // The second tap comes while the first spin is under way and must not ask again, which the
    // single post below proves.
    tap("spin");
    // The disc needs its whole run before its angle is read.
    step(6.2);
    EXPECT_EQ(valueAtTheTop(), 5000);
    EXPECT_EQ(posts("collect_bonus"), 1);

    collectThePrize();
    waitForText("coins", "15,000");
    EXPECT_EQ(player().coins, 15000);
    wait("hourly_timer");
    // The collected wheel ends the cycle, so the count falls from 3 back to 0.
    EXPECT_EQ(SocialEngine::backend().GameVO()->BonusCount(), 0);
    waitGone("popup_prize_paid_wheel", 2);
}

TEST_F(HourlyJourney, AWheelClosedUnspunOrRefusedCanBeSpunAgain)
{
    fixPrize(300);
    arriveAtTheWheel();
    tap("hourly_spin");
    wait("spin");
    // Leaving before the spin must not use the wheel up, so the same button opens it again.
    back();
    waitGone("spin");
    tap("hourly_spin");

    // Set only now, so that the refusal meets the spin. The disc must then be at rest, and the
    // next tap must spin it to the prize.
    fault("action collect_bonus refuse 1 times");
    tap("spin");
    step(1);
    EXPECT_FALSE(disc().IsSpinning());
    tap("spin");
    step(7);
    EXPECT_EQ(valueAtTheTop(), 300);
}

TEST_F(HourlyJourney, ThePaidWheelIsBoughtSpunAndThenWaitsForItsNextPurchase)
{
    arrive();
    tap("paid_wheel");
    waitForText("paid_wheel_buy", "$1.99");
    EXPECT_EQ(text("black_wedge_prize"), "250,000");
    fixPrize(50000);

    // One button serves both steps: it shows the price until the payment is done, then "Tap to
    // spin", and the next tap on it spins.
    tap("paid_wheel_buy");
    tap("system_sheet/pay");
    waitForText("paid_wheel_buy", "Tap to spin");
    EXPECT_FALSE(find("close")) << "a bought wheel cannot be left unspun by its close button";
    tap("paid_wheel_buy");
    step(6.5);
    EXPECT_EQ(valueAtTheTop(), 50000);
    collectThePrize();
    waitForText("coins", "60,000");
    // The wheel is paid for with money, not coins, so the balance is 10,000 plus the whole prize
    // of 50,000.
    EXPECT_EQ(player().coins, 60000);
    EXPECT_EQ(posts("collect_purchased_wheel"), 1);

    // The old disc has to be gone first, so that the next tap opens the wheel anew.
    waitGone("wheel_disc");
    tap("paid_wheel");
    wait("paid_wheel_timer");
    EXPECT_TRUE(text("paid_wheel_timer").startsWith("23:59:"));
    // The buy button is still present beside the timer but disabled, so its state is checked
    // rather than its absence.
    EXPECT_FALSE(qobject_cast<Button*>(find("paid_wheel_buy"))->isInteractable());
}

TEST_F(HourlyJourney, TheWheelOfferSellsTheGoldenSpinAndClosesBeforeThePayment)
{
    arrive();
    // The offer is opened directly through the popup manager, so the test does not depend on when
    // the lobby would show it.
    PopupManager::GetInstance()->AddPopup("popup_promotion_wheel");
    waitForText("promotion_wheel_buy", "$1.99");
    tap("promotion_wheel_buy");
    tap("system_sheet/pay");
    waitForText("paid_wheel_buy", "Tap to spin");
    EXPECT_EQ(posts("mobile_user_purchase"), 1);
    EXPECT_FALSE(find("promotion_wheel_buy"));
}

TEST_F(HourlyJourney, AWonWheelInTheLoginReplyOpensOnArrivalAndSpinsWithoutPayment)
{
    fixPrize(20000);
    arriveAs([](Player& player) {
        // The wheel is among the player's owned ones before the sign-in, so the login reply brings
        // it. The fixed prize of 20,000 has to be one of its coins.
        player.state("wheels")["owned"] = Json::parse(R"([{
            "type": "wheel_purchased", "name": "won_wheel",
            "products": [{"product_id": "won", "googlePlayID": "vantry.golden_spin", "hash": "won-wheel", "price": 0,
                          "items": [{"type": "wheel", "coins": [20000, 30000, 40000], "max_coin_index": 2}]}]
        }])");
    });
    waitForText("paid_wheel_buy", "Tap to spin");
    tap("paid_wheel_buy");
    step(6.5);
    EXPECT_EQ(valueAtTheTop(), 20000);
    collectThePrize();
    waitForText("coins", "30,000");
    EXPECT_EQ(posts("mobile_user_purchase"), 0);
    // The spin uses the wheel up on the server, so a later login has nothing to offer again.
    EXPECT_TRUE(player().state("wheels").at("owned").empty());
}

TEST_F(HourlyJourney, AWheelWonInAVipGiftOpensWithItsOwnValuesAndPaysItsSpin)
{
    fixPrize(8000);
    // The gift carries its wheel under data, and its three values differ from those of the other
    // wheels here, so finding them on the disc shows that the gift's own list was used.
    const Json wheel = Json::parse(R"({"type": "wheel", "data": {
        "name": "vip_wheel",
        "products": [{"product_id": "vip_wheel", "googlePlayID": "vantry.vip_wheel", "hash": "vip-wheel", "price": 0,
                      "items": [{"type": "wheel", "coins": [7000, 8000, 9000], "max_coin_index": 2}]}]}})");
    arriveAs(
        [&](Player& player) { sandbox::holdVipMessage(player, "A wheel for you", "Spin it!", Json::array({wheel})); });
    tap("popup_vip_message_allreward/collect");

    waitForText("paid_wheel_buy", "Tap to spin");
    for (const qint64 value : {7000, 8000, 9000})
        EXPECT_TRUE(disc().Labels().contains(value)) << value;
    tap("paid_wheel_buy");
    step(6.5);
    EXPECT_EQ(valueAtTheTop(), 8000);
    collectThePrize();
    waitForText("coins", "18,000");
    EXPECT_EQ(player().coins, 18000);
    EXPECT_EQ(posts("collect_purchased_wheel"), 1);
    EXPECT_TRUE(player().state("wheels").at("owned").empty());
}

// nameOf uses these values as indexes into its list of names, so a change of order or a new kind
// must be made there too.
enum class WheelKind { Free, Bought, Won };
// The player leaves either while the server's reply is still held or once it has come and the disc
// turns. The order is tied to nameOf as well.
enum class Moment { WhileAsked, WhileTurning };

// Joins the journey's helpers with the parameters, so one test body serves every pair of kind and
// moment.
struct LeftWheel : HourlyJourney, testing::WithParamInterface<std::tuple<WheelKind, Moment>> {
    /// Opens the wheel, with its spin ready: the hourly wheel, a paid wheel just bought, or one won before.
    QString openWheel(WheelKind kind)
    {
        switch (kind) {
        case WheelKind::Free:
            arriveAtTheWheel();
            tap("hourly_spin");
            // The free wheel has a spin button of its own and no payment, so it returns here,
            // while the other two kinds share the wait at the end.
            return "spin";
        case WheelKind::Bought:
            arrive();
            tap("paid_wheel");
            tap("paid_wheel_buy");
            tap("system_sheet/pay");
            break;
        case WheelKind::Won:
            arriveAs([](Player& player) {
                player.state("wheels")["owned"] = Json::parse(R"([{
                    "type": "wheel_purchased", "name": "won_wheel",
                    "products": [{"product_id": "won", "googlePlayID": "vantry.golden_spin", "hash": "won", "price": 0,
                                  "items": [{"type": "wheel", "coins": [5000, 6000], "max_coin_index": 1}]}]}])");
            });
            break;
        }
        waitForText("paid_wheel_buy", "Tap to spin");
        return "paid_wheel_buy";
    }
};

// The prize must reach the balance without a tap on collect, since the wheel is closed before its
// prize screen.
TEST_P(LeftWheel, PaysWhatTheServerPaidWhenItsAnswerComes)
{
    const auto [kind, moment] = GetParam();
    const QString action = kind == WheelKind::Free ? "collect_bonus" : "collect_purchased_wheel";
    fixPrize(5000);
    const QString spin = openWheel(kind);
    if (moment == Moment::WhileAsked)
        fault("action " + action + " delay 3");
    tap(spin);
    tap(spin);
    step(1);
    // With the reply held for 3 seconds the disc stands still after one second. Without the delay
    // it is already turning.
    EXPECT_EQ(disc().IsSpinning(), moment == Moment::WhileTurning);
    back();
    waitGone("wheel_disc");
    // Together with the second before it this makes 4 seconds, so the held reply arrives after the
    // wheel has closed.
    step(3);

    waitForText("coins", "15,000", 3);
    EXPECT_EQ(player().coins, 15000);
    EXPECT_EQ(posts(action), 1);
    EXPECT_FALSE(find("effect_wait"));
    EXPECT_TRUE(SocialEngine::backend().WheelPurchasedVo().empty());
    // A wheel still kept as unspun would open again on this return, and a second post would follow
    // if it were asked for again.
    returnToLobby();
    step(2);
    EXPECT_FALSE(find("wheel_disc")) << "a wheel that was spun is not offered again";
    EXPECT_EQ(posts(action), 1);
}

TEST_P(LeftWheel, ALateAnswerOffersAWayOutThatAFingerReachesAndStillPays)
{
    const auto [kind, moment] = GetParam();
    // The way out is offered only while a reply is awaited, so the other moment has nothing to
    // test.
    if (moment == Moment::WhileTurning)
        GTEST_SKIP() << "a turning wheel waits for nothing";
    const QString action = kind == WheelKind::Free ? "collect_bonus" : "collect_purchased_wheel";
    fixPrize(5000);
    const QString spin = openWheel(kind);
    // The reply takes 6 seconds: after 0.5 the button is not there yet, after 2.5 it is, and the
    // steps reach 7.5 before the balance is checked.
    fault("action " + action + " delay 6");
    tap(spin);
    step(0.5);
    EXPECT_FALSE(find("leave_spin")) << "an answer that comes at once needs no way out";
    step(2);
    // Existing is not enough, as an item lying over the button could take the touch. The test
    // stops here on failure because the next tap needs the button.
    ASSERT_TRUE(isReachable(find("leave_spin")));
    tap("leave_spin");
    waitGone("wheel_disc");
    step(5);
    waitForText("coins", "15,000", 3);
    EXPECT_EQ(player().coins, 15000);
    EXPECT_EQ(posts(action), 1);
    EXPECT_FALSE(find("effect_wait"));
}

// GoogleTest needs a unique name of letters, digits or underscores for each case, such as
// FreeWhileAsked.
std::string nameOf(const testing::TestParamInfo<LeftWheel::ParamType>& info)
{
    const char* const kinds[] = {"Free", "Bought", "Won"};
    const char* const moments[] = {"WhileAsked", "WhileTurning"};
    return std::string(kinds[int(std::get<0>(info.param))]) + moments[int(std::get<1>(info.param))];
}

// Three kinds and two moments give six cases for each test above.
INSTANTIATE_TEST_SUITE_P(HourlyJourney, LeftWheel,
                         testing::Combine(testing::Values(WheelKind::Free, WheelKind::Bought, WheelKind::Won),
                                          testing::Values(Moment::WhileAsked, Moment::WhileTurning)),
                         nameOf);

} // namespace
