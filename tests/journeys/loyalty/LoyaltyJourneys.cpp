/*
 * Exercises the daily bonus in its two forms, calendar and strip, and the VIP gifts, loyalty
 * levels and temporary raises. Tests patch the sandbox's content and prepare the player before the
 * lobby opens, then compare what is shown with what the backend paid. Faults delay or refuse an
 * answer, to show that a bonus is sent once, can be tried again after an error and is still paid
 * when its popup is left early. Several tests measure rectangles in scene coordinates to see that
 * nothing is covered or cut off.
 */
#include "core/util/Utils.h"
#include "engine/widgets/Label.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/economy/Loyalty.h"
#include "sandbox/economy/Vip.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/harness/ItemQuery.h"

namespace {

using sandbox::Player;

// Divides the sandbox's clock into whole days.
constexpr qint64 k_SecondsPerDay = 86400;

class LoyaltyJourney : public LobbyTest {
protected:
    /// The player came yesterday, on the last of so many days in a row, and has today's bonus to collect.
    void cameYesterday(Player& player, int days)
    {
        // Integer division gives the number of the day, so the last visit is exactly one day back
        // whatever the hour.
        const qint64 today = sandbox().now() / k_SecondsPerDay;
        // The collected mark belongs to yesterday; today's bonus is still open and continues the
        // row. With 7 days given, today is the eighth.
        player.state("daily") = {{"last_day", today - 1}, {"days", days}, {"is_collected", true}};
    }
    /// Levels that begin at 0, 1,000 and 1,300 points.
    void useShortLevels()
    {
        // Close thresholds let a small gain change the level: 1,250 points are 50 short of the
        // third.
        sandbox().fixtures().patch("loyalty", R"({"level_begins": [0, 1000, 1300, 8000, 30000, 100000, 300000]})");
    }
    // The picture's source identifies the level's badge, so two readings can be compared. The icon
    // must be on screen.
    QString badge() { return find("loyalty_icon")->property("source").toString(); }
    /// Collects, and presses back while the answer is held.
    void leaveTheDailyBonusWhileItsAnswerIsOnTheWay(const QString& popup, const QString& collect, const QString& action)
    {
        arriveAs([this](Player& player) {
            cameYesterday(player, 1);
            player.coins = 5000;
        });
        // Waiting for the button before setting the fault makes sure that the bonus has been
        // offered.
        wait(collect);
        fault("action " + action + " delay 3");
        tap(collect);
        // Half a second into a three-second delay the request is out and its answer still to come.
        step(0.5);
        back();
        waitGone(popup);
        // Long enough for the held answer to arrive with its popup already gone.
        step(4);
        EXPECT_FALSE(find("effect_wait"));
        EXPECT_GT(player().coins, 5000);
        // The header is compared with the backend's own balance, so the check holds for whatever
        // the day pays.
        waitForText("coins", Utils::FormatBalance(double(player().coins)));
        EXPECT_EQ(posts(action), 1);

        // The return gives the lobby an occasion to offer the bonus again, which it must not take.
        returnToLobby();
        step(1);
        EXPECT_FALSE(find(popup)) << "the day's bonus was paid";
    }
    /// The five-day strip stands in for the calendar.
    void useStrip()
    {
        sandbox().fixtures().patch("bonuses",
                                   R"({"daily_popup": "strip", "daily_cycle": [1000, 1500, 2000, 2500, 3000]})");
    }
};

TEST_F(LoyaltyJourney, TheCalendarOnItsEighthDayShowsItsWeekAndPaysTheDayOnce)
{
    sandbox().fixtures().patch("bonuses",
                               R"({"calendar": {"first_day_coins": 100, "coins_per_day": 100, "extras": null}})");
    arriveAs([this](Player& player) {
        // Seven days in a row behind the player make today the eighth, the first of the second
        // week.
        cameYesterday(player, 7);
        player.coins = 5000;
    });
    wait("popup_daily_bonus/collect");
    // Tiles are numbered within the week: day 8 pays 100 + 7 × 100 = 800, and day 14 pays 100 + 13
    // × 100 = 1,400.
    EXPECT_EQ(text("day_0/reward"), "800");
    EXPECT_EQ(text("day_6/reward"), "1,400");
    EXPECT_TRUE(find("day_0/collected") == nullptr);
    // The finished first week is opened, while the running one and the last are still locked.
    EXPECT_TRUE(find("week_0/opened") && find("week_1/locked") && find("week_3/locked"));

    tap("popup_daily_bonus/collect");
    waitForText("coins", "5,800");
    waitGone("popup_daily_bonus");
    EXPECT_EQ(player().coins, 5800);

    // A return and a fresh arrival are both tried, since either could offer the paid day again.
    returnToLobby();
    step(1);
    EXPECT_FALSE(find("popup_daily_bonus"));
    arriveAgain();
    EXPECT_FALSE(find("popup_daily_bonus"));
}

TEST_F(LoyaltyJourney, ASlowCalendarCollectShowsTheSpinnerAndIsSentOnceAndAFailedOneCanBeTriedAgain)
{
    arriveAs([this](Player& player) {
        cameYesterday(player, 1);
        player.coins = 5000;
    });
    wait("popup_daily_bonus/collect");
    // Today is the second day, hence tile 1. Its amount is read before collecting, because the
    // calendar is gone by the time it is compared.
    QString day = text("day_1/reward");
    fault("action collect_daily_bonus_multiple error 1 times");
    tap("popup_daily_bonus/collect");
    step(1);
    ASSERT_TRUE(find("popup_daily_bonus/collect")) << "a failed collect leaves the calendar to try again";
    EXPECT_FALSE(find("effect_wait"));

    fault("action collect_daily_bonus_multiple delay 2");
    tap("popup_daily_bonus/collect");
    // Well inside the two-second delay, so the spinner is seen while the answer is outstanding.
    step(0.2);
    EXPECT_TRUE(find("effect_wait")) << "the tap is answered while the server takes its time";
    // The button refuses a second tap during the wait, which would otherwise send the collect
    // again.
    EXPECT_FALSE(tryTap(find("popup_daily_bonus/collect")));
    waitGone("popup_daily_bonus");
    EXPECT_FALSE(find("effect_wait"));
    // One request was refused and one was paid; the blocked tap adds none.
    EXPECT_EQ(posts("collect_daily_bonus_multiple"), 2);
    // The thousands separator is removed before the shown amount can be read as a number.
    EXPECT_EQ(player().coins, 5000 + day.remove(',').toLongLong());
}

TEST_F(LoyaltyJourney, TheFiveDayStripCountsTheLoyaltyShareOnThenFliesTheCoins)
{
    useStrip();
    arriveAs([this](Player& player) {
        // Five days fill the strip's cycle, so the sixth starts over at 1,000 coins.
        cameYesterday(player, 5);
        sandbox::addLoyaltyPoints(sandbox(), player, 500);
        player.coins = 5000;
    });
    wait("popup_daily/today");
    EXPECT_EQ(text("today/amount"), "1,000");
    tap("today/collect");

    // The player's loyalty badge rises over today's tile while the share counts on.
    wait("today/loyalty_extra_coins");
    // The loyalty share is a tenth here: 1,000 + 100.
    waitForText("today/amount", "1,100");
    // The full amount has to stand still long enough to be read before it counts down.
    step(0.4);
    EXPECT_EQ(text("today/amount"), "1,100");
    // The tile empties as its coins leave for the header, where 5,000 + 1,100 = 6,100 arrive.
    waitForText("today/amount", "0");
    waitGone("popup_daily");
    waitForText("coins", "6,100");
    EXPECT_EQ(posts("update_user_bonus"), 1);

    returnToLobby();
    step(1);
    EXPECT_FALSE(find("popup_daily")) << "the strip stands for the day's bonus, so the lobby must not offer it again";
    arriveAgain();
    EXPECT_FALSE(find("popup_daily"));
}

TEST_F(LoyaltyJourney, TheStripsLoyaltyBadgeLeavesTodaysNumberAndAmountAndTheDaysToComeInSight)
{
    useStrip();
    windowSize = {540, 1200};
    arriveAs([this](Player& player) {
        cameYesterday(player, 5);
        sandbox::addLoyaltyPoints(sandbox(), player, 500);
    });
    // Scene coordinates make items with different parents comparable. A name that is not found
    // would be dereferenced, so callers wait for the popup first.
    const auto rectOf = [this](const QString& name) {
        const QQuickItem* item = find(name);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    // Days 1, 3 and 5: the first, one between and the last, whose badge takes the other corner.
    for (const int day : {1, 3, 5}) {
        if (day > 1) {
            changePlayer([&](Player& player) { cameYesterday(player, day + 3); });
            arriveAgain();
        }
        wait("popup_daily/today");
        tap("today/collect");
        // The badge is there only during the collect, so its rectangle is taken as soon as it
        // appears.
        wait("today/loyalty_extra_coins");
        const QRectF badge = rectOf("today/loyalty_extra_coins");
        for (const char* text : {"today/dayNumber", "today/amount", "today/coins"})
            EXPECT_FALSE(badge.intersects(rectOf(text))) << "day " << day << ": " << text;
        for (int later = day + 1; later <= 5; ++later)
            EXPECT_FALSE(badge.intersects(rectOf("day_" + QString::number(later))))
                << "day " << day << " over " << later;
        waitGone("popup_daily");
    }
}

TEST_F(LoyaltyJourney, AFailedStripCollectFreesTodaysTileToTryAgain)
{
    useStrip();
    arriveAs([this](Player& player) {
        cameYesterday(player, 1);
        player.coins = 5000;
    });
    wait("popup_daily/today");
    fault("action update_user_bonus error 1 times");
    tap("today/collect");
    step(1);
    // After the refusal the strip is still open and nothing has been paid.
    EXPECT_TRUE(find("popup_daily/today"));
    EXPECT_EQ(player().coins, 5000);
    // This tap is also the second attempt: the fault was good for one request, so this one is
    // paid.
    EXPECT_TRUE(tryTap(find("today/collect"))) << "the tile takes the tap again";
    waitGone("popup_daily");
    waitForText("coins", Utils::FormatBalance(double(player().coins)));
    EXPECT_GT(player().coins, 5000);
    // The refused request and the successful one.
    EXPECT_EQ(posts("update_user_bonus"), 2);
}

TEST_F(LoyaltyJourney, ACalendarLeftWhileItsAnswerIsOnTheWayIsStillPaidAndNotOfferedAgain)
{
    leaveTheDailyBonusWhileItsAnswerIsOnTheWay("popup_daily_bonus", "popup_daily_bonus/collect",
                                               "collect_daily_bonus_multiple");
}

TEST_F(LoyaltyJourney, AStripLeftWhileItsAnswerIsOnTheWayIsStillPaidAndNotOfferedAgain)
{
    // The strip has to be chosen before the helper arrives in the lobby.
    useStrip();
    leaveTheDailyBonusWhileItsAnswerIsOnTheWay("popup_daily", "today/collect", "update_user_bonus");
}

TEST_F(LoyaltyJourney, AVipGiftIsCollectedOnceAndStaysInTheContactPagesHistory)
{
    // Two kinds of reward in one gift show that a single collect pays both.
    const Json gift = Json::array({{{"type", "coins"}, {"data", 5000}}, {{"type", "chips"}, {"data", 2}}});
    arriveAs([&](Player& player) {
        sandbox::holdVipMessage(player, "A gift for you", "Thank you<br>for playing", gift);
        sandbox::openVipContact(player);
        player.coins = 10000;
        player.chips = 20;
    });
    wait("popup_vip_message_allreward/rewards");
    // The row's labels are read as one text, so 5,000 coins and 2 chips run together.
    EXPECT_EQ(text("popup_vip_message_allreward/rewards"), "5,0002");
    tap("popup_vip_message_allreward/collect");
    waitGone("popup_vip_message_allreward");
    waitForText("coins", "15,000");
    waitForText("chips", "22");

    returnToLobby();
    step(1);
    EXPECT_FALSE(find("popup_vip_message_allreward"));
    tap("vip_button");
    wait("popup_vip/card");
    EXPECT_EQ(text("history_row/TextTitle"), "A gift for you");
    tap("history_row");
    // The line break in the message's markup has become a real one.
    EXPECT_EQ(text("gift_detail/TextMessage"), "Thank you\nfor playing");
    // Opening the gift from the history shows it again without paying it again.
    EXPECT_EQ(player().coins, 15000);
}

TEST_F(LoyaltyJourney, TheLoyaltyPopupShowsTheWayToTheNextLevelAndItsTipsOnce)
{
    sandbox().fixtures().patch("loyalty", R"({"level_begins": [0, 1000, 2000, 8000, 30000, 100000, 300000]})");
    // Of the 1,000 points between 1,000 and 2,000 the player has 250, which gives 25% and leaves
    // 750 to go.
    arriveAs([this](Player& player) { sandbox::addLoyaltyPoints(sandbox(), player, 1250); });
    tap("loyalty_button");
    wait("tip_1");
    EXPECT_EQ(text("points_percentage"), "25%");
    EXPECT_EQ(text("points_to_go"), "750 points to the next level");
    // Each tap moves on by one tip, so the fourth ends the tutorial.
    for (const QString tip : {"tip_1", "tip_2", "tip_3", "tip_4"}) {
        EXPECT_TRUE(find(tip)) << tip.toStdString();
        tap("loyalty_tutorial");
    }
    EXPECT_FALSE(find("loyalty_tutorial"));

    tap("popup_loyalty_main/close");
    waitGone("popup_loyalty_main");
    tap("loyalty_button");
    wait("points_percentage");
    // Time for the tips to come up if they were going to; afterwards the help button must still
    // bring them back.
    step(2);
    EXPECT_FALSE(find("tip_1"));
    tap("loyalty_help");
    wait("tip_1");
}

TEST_F(LoyaltyJourney, OnTheShortestScreenInFilipinoTheTipsTheTableAndItsNamesFit)
{
    // Window and language are set before the arrival, so that the lobby is laid out with both.
    windowSize = {540, 960};
    config.setValue("device.locale", "en_PH");
    arrive();
    tap("loyalty_button");
    wait("tip_1");
    const auto rectOf = [](const QString& name, const Stage& stage) {
        const QQuickItem* item = stage.find(name);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    for (const char* arrow : {"loyalty_previous", "loyalty_next"})
        EXPECT_FALSE(rectOf("tutorial_skip", *this).intersects(rectOf(arrow, *this))) << arrow;
    tap("tutorial_skip");
    tap("loyalty_next");
    // Lets the page finish turning before anything is measured.
    step(1.5);

    // The player's column is lit down to the last privilege.
    const QQuickItem* cells = find("level_columns/cells");
    EXPECT_GE(find("level_columns/highlight")->height(), cells->height());
    // As many cells as headers: a privilege without its value would shift the rows against their
    // names.
    EXPECT_EQ(Scene::findAllInChildren<Label>(cells).count(), Scene::children(find("privilege_headers")).count());
    for (const char* names : {"level_titles", "privilege_headers"}) {
        for (const Label* name : Scene::findAllInChildren<Label>(find(names)))
            EXPECT_FALSE(name->isCutShort()) << name->text().toStdString();
    }
}

TEST_F(LoyaltyJourney, APurchaseRaisesTheLevelAndTheLevelUpPopupTurnsEachValue)
{
    useShortLevels();
    arriveAs([this](Player& player) { sandbox::addLoyaltyPoints(sandbox(), player, 1250); });
    // Kept from before the purchase, to be compared once the level has risen.
    const QString pupilBadge = badge();
    tap("coins/add");
    tap("package");
    tap("system_sheet/pay");
    tap("Complete_verify_dialog-PopupStoreHandler/ok");
    const QString hourly = "popup_loyalty_levelup-PopupSocialHandler/value";
    wait(hourly);
    // The popup opens on the old level's value and turns to the new one, so the first reading must
    // come before the longer wait.
    EXPECT_EQ(text(hourly), "+ 10%");
    waitForText(hourly, "+ 20%", 10);
    EXPECT_NE(badge(), pupilBadge);
}

TEST_F(LoyaltyJourney, EveryPrivilegeStandsWholeInItsListAlsoWhileARaiseAddsItsLine)
{
    windowSize = {540, 960};
    config.setValue("device.locale", "en_PH");
    for (const bool isRaised : {false, true}) {
        arriveAs([&](Player& player) {
            sandbox::addLoyaltyPoints(sandbox(), player, 2500);
            if (isRaised)
                sandbox::raiseLoyaltyFor(sandbox(), player, 600);
        });
        tap("loyalty_button");
        wait("privileges/value");
        // The tips may already have been seen in the earlier pass, so skipping them depends on
        // their being there.
        if (find("tutorial_skip"))
            tap("tutorial_skip");
        step(1);
        // The countdown stands for the raise, so its presence tells that the pass tests what it
        // claims.
        EXPECT_EQ(bool(find("buff_time")), isRaised);
        const auto rectOf = [](const QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        // The visible frame of the list; a line counts as whole when it lies entirely inside, not
        // when it merely touches.
        const QRectF list = rectOf(find("privileges_well"));
        const List<QQuickItem*> lines = Scene::children(find("privileges"));
        EXPECT_EQ(lines.count(), 8);
        for (const QQuickItem* line : lines)
            EXPECT_TRUE(list.contains(rectOf(line)))
                << "raised " << isRaised << ": " << ItemQuery::textOf(line).toStdString();
        tap("popup_loyalty_main/close");
        waitGone("popup_loyalty_main");
    }
}

TEST_F(LoyaltyJourney, TheEndOfARaiseLowersTheLevelAndClosesTheOpenLoyaltyPopup)
{
    useShortLevels();
    arriveAs([this](Player& player) {
        sandbox::addLoyaltyPoints(sandbox(), player, 1250);
        // Five seconds are enough to open the popup and read the raised level before the raise
        // runs out.
        sandbox::raiseLoyaltyFor(sandbox(), player, 5);
    });
    tap("loyalty_button");
    wait("buff_time");
    EXPECT_EQ(text("level_name"), "PROFESSOR");
    // The limit of eight seconds covers the rest of the raise, and nothing is tapped, so the popup
    // must close by itself.
    waitGone("popup_loyalty_main", 8);
    EXPECT_FALSE(find("buff_time"));
    // Opened anew, the popup shows the level that the player's own points give.
    tap("loyalty_button");
    waitForText("level_name", "STUDENT");
}

} // namespace
