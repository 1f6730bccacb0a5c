/*
 * Opens the two daily popups, the paged calendar and the five-day strip, against a simulated
 * backend and checks what their tiles show and what collecting does. The helpers write the days
 * into the stored user data, add the popup and let time pass. The tests then read texts and states
 * by item name, and tap buttons to send the collect request. Signing in comes first in each test,
 * and the collecting tests patch the backend beforehand so that a bonus is due.
 */
#include "backend/records/SocialUserVO.h"
#include "core/events/EconomyEvents.h"
#include "economy/daily/DailyBonusController.h"
#include "economy/daily/DailyPopupController.h"
#include "engine/widgets/Label.h"
#include "tests/support/Models.h"
#include "ui/popups/PopupManager.h"

namespace {

class DailyBonusTest : public ModelTest {
protected:
    /// A calendar of so many days of 100 coins each, one more a day, with today on `today`.
    static Array calendar(int days, int today)
    {
        // Day n gives 100 * n coins, so day 3 reads 300. Only each seventh day has a weekly
        // reward, of 7 coins. If today lies outside 1 to days, no day is marked as current.
        Array list;
        for (int day = 1; day <= days; ++day)
            list.add(Dict{{"id", day},
                          {"day", day},
                          {"is_current_days", day == today ? "1" : "0"},
                          {"reward_items", Array{Dict{{"type", "coins"}, {"data", 100 * day}}}},
                          {"weekly_reward_items", day % 7 ? Array() : Array{Dict{{"type", "coins"}, {"data", 7}}}}});
        return list;
    }
    /// Signs in with the day's own bonus due, and puts its calendar away.
    void signInWithBonusDue()
    {
        // The patch has to be in place before the sign-in, which is when the backend decides
        // whether the bonus is due.
        sandbox().fixtures().patch("bonuses", R"({"daily_at_first_sign_in": true})");
        signIn();
        // Anything the sign-in opened has to go, or later lookups by name could hit the wrong
        // popup.
        PopupManager::GetInstance()->CloseAll();
        step(1);
    }
    void showCalendar(const Array& days)
    {
        // The days are stored before the popup is added, so that it opens with them.
        storage.UserData().set("daily_bonus_multiple", days);
        PopupManager::GetInstance()->AddPopup("popup_daily_bonus", false);
        step(1);
    }
    bool shows(const QString& name) const { return find(name) != nullptr; }
    // Returns the first state item that find() gives for the week, or "none" if there is none.
    // Weeks count from 0.
    QString weekState(int week) const
    {
        for (const QString state : {"opened", "reached", "locked"}) {
            if (shows(QString("week_%1/%2").arg(week).arg(state)))
                return state;
        }
        return "none";
    }
};

TEST_F(DailyBonusTest, ThePageHoldsTodaysWeekAndThePointsCoverTheWholeCalendar)
{
    signIn();
    // A page holds the seven days of today's week: today 8 gives days 8 to 14. An empty lastTile
    // means that the calendar ends within the page. The weeks list covers the points of all four
    // weeks, whichever page is open.
    struct Case {
        int days, today;
        QString firstTile, lastTile;
        bool isFirstCollected;
        QStringList weeks;
    };
    // On day 7 the first week is only reached, and from day 8 on it is opened. The first tile
    // counts as collected once today is a later day of the same page, as on days 7 and 9.
    for (const Case& page : {Case{28, 1, "Today", "Day 7", false, {"locked", "locked", "locked", "locked"}},
                             Case{28, 7, "Day 1", "Today", true, {"reached", "locked", "locked", "locked"}},
                             Case{28, 8, "Today", "Day 14", false, {"opened", "locked", "locked", "locked"}},
                             Case{10, 9, "Day 8", "", true, {"opened", "locked", "locked", "locked"}}}) {
        showCalendar(calendar(page.days, page.today));
        const auto title = [this](int tile) {
            return Scene::require<DailyBonusDay>(find(QString("day_%1").arg(tile)))->m_DayText->text();
        };
        EXPECT_EQ(title(0), page.firstTile) << page.today;
        if (!page.lastTile.isEmpty()) {
            EXPECT_EQ(title(6), page.lastTile) << page.today;
        } else {
            // The page starts with day 8, so tile 3 would be day 11 of a calendar of ten. Ten days
            // hold only one weekly reward, and week 1 therefore has none to show.
            EXPECT_EQ(title(3), "") << "tiles past the end keep the template's state";
            EXPECT_EQ(text("week_1/reward"), "") << "and so do the points of weeks that it lacks";
        }
        EXPECT_EQ(shows("day_0/collected"), page.isFirstCollected) << page.today;
        for (int week = 0; week < 4; ++week)
            EXPECT_EQ(weekState(week), page.weeks[week]) << page.today << " week " << week;
        // The popup must be gone before the next case, which looks up the same names.
        PopupManager::GetInstance()->CloseAll();
        step(1);
    }
}

TEST_F(DailyBonusTest, OnlyTheAnswerToItsOwnCollectClosesTheCalendarAndAddsTodaysChips)
{
    signInWithBonusDue();
    Array days = calendar(7, 3);
    // Index 2 is day 3, today. Its coins come last among three rewards, which shows that the tile
    // picks its amount by type and not by place.
    days[2].asDict().set("reward_items",
                         Array{Dict{{"type", "chips"}, {"data", 2}}, Dict{{"type", "wheel"}, {"data", 1}},
                               Dict{{"type", "coins"}, {"data", 300}}});
    showCalendar(days);
    EXPECT_EQ(text("day_2/reward"), "300");
    EXPECT_EQ(text("week_0/reward"), "7");

    Events::instance().Raise(SocialWheelResponseEvent{{"value", 500}});
    step(1);
    EXPECT_TRUE(find("popup_daily_bonus")) << "another wheel's answer must leave the calendar open";

    // A refused collect must leave the calendar open and the bonus uncollected, so that the same
    // button can be tapped again once the fault is cleared.
    fault("action collect_daily_bonus_multiple refuse");
    const double chipsBefore = storage.Chips();
    tap("popup_daily_bonus/collect");
    step(1);
    EXPECT_TRUE(find("popup_daily_bonus"));
    EXPECT_FALSE(backend().user().WasDailyMultipleCollected());

    fault("clear");
    // The answer's totals replace the stored ones, and today's 2 chips come on top: 40 + 2 = 42.
    // Coins get no such addition and stay at the 9000 of the answer.
    patchReplies("collect_daily_bonus_multiple", {{"coins", 9000}, {"chips", 40}});
    tap("popup_daily_bonus/collect");
    waitGone("popup_daily_bonus");
    EXPECT_EQ(storage.Coins(), 9000);
    EXPECT_EQ(storage.Chips(), 42) << "the answer leaves today's chips to the client";
    // Proves that 42 was not already the balance before the collect.
    EXPECT_NE(chipsBefore, 42);
    EXPECT_TRUE(backend().user().WasDailyMultipleCollected());
}

TEST_F(DailyBonusTest, ACalendarWithoutTodayShowsNothingAndStillCloses)
{
    signIn();
    // Day 0 does not exist, so no day is marked as today. The tile's title stays empty, and the
    // close button has to work all the same.
    showCalendar(calendar(7, 0));
    EXPECT_EQ(Scene::require<DailyBonusDay>(find("day_0"))->m_DayText->text(), "");
    tap("popup_daily_bonus/close");
    waitGone("popup_daily_bonus");
}

// Adds the strip to the calendar's helpers: it is fed with a count of days in a row and a list of
// amounts by day, and opens as a popup of its own.
class DailyStripTest : public DailyBonusTest {
protected:
    void showStrip(int daysInARow, const Array& amounts)
    {
        // The count of days decides which tile is today's: 5 makes it day five. Both entries must
        // be stored before the popup is added.
        storage.UserData().set("days_in_a_row", daysInARow);
        storage.UserData().set("daily_bonus", amounts);
        PopupManager::GetInstance()->AddPopup("popup_daily", false);
        step(4.5);
    }
    // Gives null when find() has nothing for that day, as for the tile that today's one covers.
    QQuickItem* tile(int day) const { return find(QString("day_%1").arg(day)); }
};

TEST_F(DailyStripTest, PastDaysAreDimmedAndTodaysTileLiesOverItsDay)
{
    signIn();
    showStrip(5, Array{100, 200, 300, 400, 500});
    auto* today = Scene::require<DailyPopupTodayViewPresenter>(find("today"));
    EXPECT_EQ(today->m_DayNumber, 5);
    EXPECT_EQ(text("today/dayNumber"), "5") << "today's tile names its own day";
    EXPECT_EQ(text("day_3/dayNumber"), "3");
    EXPECT_FALSE(tile(5)) << "today's tile stands in for it";
    // Searching from the popup still finds the covered tile, which is needed to compare the two
    // positions.
    const QQuickItem* dayFive = Scene::findChild(find("popup_daily"), "day_5");
    // Today's tile lies 25 to the left of and 25 below the place of the day it stands for.
    EXPECT_EQ(today->item()->position(), dayFive->position() + QPointF(-25, 25));
    // Day five is the last of the strip, so there is no next day to point to.
    EXPECT_FALSE(Scene::isActive(today->m_NextDayArrow));
    for (int day = 1; day <= 4; ++day)
        EXPECT_TRUE(Scene::isActive(Scene::require<DailyPopupDayViewPresenter>(tile(day))->m_Darken)) << day;
    // Day four borders on today's tile and has no arrow of its own, unlike day three.
    EXPECT_FALSE(Scene::require<DailyPopupDayViewPresenter>(tile(4))->m_Arrow);
    EXPECT_TRUE(Scene::require<DailyPopupDayViewPresenter>(tile(3))->m_Arrow);
}

TEST_F(DailyStripTest, WithoutALoyaltyShareTheAmountOnlyCountsDownAndAShortListReadsAsNothing)
{
    signInWithBonusDue();
    // The list holds two amounts for a strip on day three. Day four has no entry, reads as 0 and
    // must not fail.
    showStrip(3, Array{100, 200});
    EXPECT_EQ(text("today/amount"), "100");
    EXPECT_EQ(text("day_4/amount"), "0");
    // One second after the tap the amount is already falling. The popup then closes by itself,
    // within six seconds, and the bonus counts as collected.
    tap("today/collect");
    step(1);
    EXPECT_LT(text("today/amount").toInt(), 100) << "without a share there is no count up";
    waitGone("popup_daily", 6);
    EXPECT_TRUE(backend().user().WasDailyMultipleCollected());
}

TEST_F(DailyStripTest, TodaysAmountAndItsCoinsAreOutlinedAndTheOutlineCountsWithTheAmount)
{
    signInWithBonusDue();
    showStrip(2, Array{1000, 2000, 3000, 4000, 5000});
    auto* today = Scene::require<DailyPopupTodayViewPresenter>(find("today"));
    // These stop the test if the presenter is bound to other items than the ones whose texts are
    // read below.
    ASSERT_EQ(today->m_DayCoinAmountOutline, find("today/amountOutline"));
    ASSERT_EQ(today->m_CoinsText, find("today/coins"));
    ASSERT_EQ(today->m_CoinsTextOutline, find("today/coinsOutline"));
    // Day two takes the second amount, and the outline must carry the same grouped text.
    EXPECT_EQ(text("today/amount"), "2,000");
    EXPECT_EQ(text("today/amountOutline"), "2,000");
    EXPECT_EQ(text("today/coins"), "coins");
    EXPECT_EQ(text("today/coinsOutline"), "coins");
    EXPECT_FALSE(Scene::findChild(tile(1), "amountOutline")->isVisible()) << "only today's tile is outlined";

    tap("today/collect");
    step(1);
    // The comma has to go first: toInt refuses grouped digits and returns 0, which would pass as
    // less than 2000 whatever the text was.
    EXPECT_LT(text("today/amount").remove(',').toInt(), 2000);
    // Compared in the middle of the count, so the outline has to change together with the amount
    // and not only at its end.
    EXPECT_EQ(text("today/amountOutline"), text("today/amount"));
}

} // namespace
