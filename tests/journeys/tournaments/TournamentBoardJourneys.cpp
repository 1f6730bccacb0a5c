/*
 * Plays the tournament board end to end: the fixtures set a tournament's timing, robots and
 * prizes, the player arrives in the lobby, joins from the board and waits until its state turns to
 * In. Points are then either won in a Blackout round or written straight into the sandbox's
 * records, and the tests read them back from the board's rows after a later update. Fixture edits
 * have to come before the arrival, and anything that reads the own row needs a joined, running
 * tournament first. The tests follow the board through its countdown, the race, its end and the
 * next run, and into the rooms where it hides or is missing.
 */
#include "core/events/ProgressionEvents.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "progression/tournaments/TournamentBoard.h"
#include "progression/tournaments/TournamentManager.h"
#include "sandbox/progression/TournamentPoints.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/harness/BlackoutPlay.h"
#include "tools/harness/ClassicPlay.h"
#include "tools/harness/ItemQuery.h"

#include <QQuickItem>

namespace {

using sandbox::Player;
using Tournament::TournamentBoard;
using Tournament::TournamentManager;
using State = TournamentBoard::TournamentState;

/// The fixture's tournament, with robots that stand still so that the ranks hold: the player, at 0 points, is sixth,
/// 2,500 behind the fifth.
class TournamentBoardJourney : public LobbyTest {
protected:
    Json& fixture() { return sandbox().fixtures().edit("tournaments"); }
    // Gives a reference into the list itself, so edits reach the fixture directly. Take it afresh
    // after adding a tournament, since growing the list can move its elements.
    Json& tournament() { return fixture()["tournaments"][0]; }
    // The default of 1,800 seconds is the half hour that the running timer counts down from. Tests
    // that need to see the end pass 20 instead.
    void startsIn(int seconds, int lasting = 1800)
    {
        tournament()["starts_in_seconds"] = seconds;
        tournament()["duration_seconds"] = lasting;
        fixture()["robot_join_seconds"] = 0;
        // Every expected rank follows from these totals: 5,000 points fall between 6,000 and 4,000
        // and make fourth, 7,000 make third, and 10,000 make second.
        const std::vector<std::pair<const char*, int>> robots{
            {"r1", 12'500}, {"r2", 9000}, {"r3", 6000}, {"r4", 4000}, {"r5", 2500}};
        Json list = Json::array();
        for (const auto& [uid, points] : robots)
            list.push_back({{"uid", uid}, {"points", points}, {"per_minute", 0}});
        tournament()["robots"] = list;
    }
    /// The fixtures are set up before the tournament zone first opens, which fixes its schedule.
    void arriveAtLevel7(const std::function<void()>& setUp = {})
    {
        if (setUp)
            setUp();
        arriveAs([&](Player& player) {
            // The balances leave room for the joins that the tests count: a join at 1,000 coins
            // leaves 4,000 and a second one 3,000, while a golden join at 5 chips leaves 15.
            player.coins = 5000;
            player.chips = 20;
            player.level = 7;
        });
    }
    // Null while there is no manager or no board. Boards come and go with rooms and runs, so the
    // waits ask again at each poll instead of keeping the pointer.
    TournamentBoard* board() const
    {
        return TournamentManager::Instance() ? TournamentManager::Instance()->Board() : nullptr;
    }
    // Waits for the item before reading it, so it suits a text that must be there. To check that
    // something is absent, use find, which answers at once.
    QString textOf(const QString& name) { return ItemQuery::textOf(wait(name)); }
    // Taps the item if it is there and otherwise does nothing, which lets a polling loop call it
    // for questions that may or may not come up.
    void touch(const QString& name)
    {
        if (QQuickItem* item = find(name))
            tryTap(item);
    }
    // Needs a board that is still open for joining and a start less than 60 seconds off, so
    // callers set a short startsIn first. The fixture's own start, ten minutes ahead, would run
    // into the time limit.
    void joinAndStart()
    {
        tap("tournament_join");
        waitForText("tournament_join_text", "ROUND ABOUT TO START");
        waitUntil(
            "the start", [this] { return board() && board()->State() == State::In; }, 60);
    }
    /// Through the board's game button, and the camera's questions on the way, into the Blackout room.
    void enterFromTheBoard()
    {
        tap("tournament_game");
        // Each poll answers whichever question is showing and then looks for the room, so the
        // order of the questions, or the lack of one, makes no difference.
        waitUntil(
            "the Blackout room",
            [this] {
                touch("system_sheet/allow");
                touch("popup_video_check/play");
                return find("Blackout50") != nullptr;
            },
            60);
    }
    /// Joins, scores into second place and stays to the end: a won board that is still counting.
    void finishSecond()
    {
        joinAndStart();
        // Puts the player between the leader's 12,500 and the next robot's 9,000. The robots stand
        // still, so the place holds to the end.
        score(10'000);
        waitUntil(
            "the end", [this] { return board() && board()->State() == State::Over; }, 60);
        step(1);
        EXPECT_EQ(textOf("tournament_over_text"), "Counting the points…");
    }
    // Credits the coins in the sandbox for game 50 without a round being played. The board hears
    // of it with a later update, which is why callers wait for the new text rather than read it at
    // once.
    void score(qint64 coins)
    {
        sandbox().players().transaction([&] { sandbox::scoreTournaments(sandbox(), player(), 50, coins); });
    }
};

TEST_F(TournamentBoardJourney, TheBoardCountsDownAndAJoinTappedTwiceIsChargedOnce)
{
    arriveAtLevel7();
    wait("tournament_board");
    // No startsIn here: the countdown shows the fixture's own schedule.
    EXPECT_EQ(textOf("tournament_pre_timer"), "00:10:00");
    EXPECT_EQ(textOf("tournament_paid_ranks"), "10");
    // Twice before the answer: the button stays tappable until then, but the second tap sends nothing.
    QQuickItem* join = wait("tournament_join");
    ASSERT_TRUE(tryTap(join));
    ASSERT_TRUE(tryTap(join));
    waitForText("tournament_join_text", "ROUND ABOUT TO START");
    // The request count shows that the second tap stayed in the client. The balance alone would
    // not tell that apart from a second request which the sandbox turned down.
    EXPECT_EQ(sandbox().traffic().extensionRequests("pre_join_tournament").size(), 1u);
    EXPECT_EQ(player().coins, 4000);
    EXPECT_FALSE(isReachable(find("tournament_join")));

    // The hide and centre buttons take turns: one is in reach when the other is not. The second's
    // step after each tap lets the board finish moving before its reach is tested.
    tap("tournament_hide");
    step(1);
    EXPECT_FALSE(isReachable(find("tournament_board")));
    tap("tournament_center");
    step(1);
    EXPECT_TRUE(isReachable(find("tournament_hide")));
    EXPECT_FALSE(isReachable(find("tournament_center")));
}

TEST_F(TournamentBoardJourney, AtTheStartThreeRowsStandAroundThePlayerBelowThePinnedLeader)
{
    arriveAtLevel7([this] { startsIn(8); });
    joinAndStart();
    // The delta is the distance to the next place up: the fifth's 2,500 less the player's 0.
    waitForText("tournament_own_row/delta", "+2,500 pts.");
    EXPECT_EQ(textOf("tournament_own_row/rank"), "#6");
    EXPECT_EQ(textOf("tournament_leader/rank"), "#1");
    EXPECT_EQ(textOf("tournament_leader/score"), "12,500");
    EXPECT_TRUE(find("tournament_timer")->isVisible());
    step(2);
    // The prefix takes any reading from 00:29:50 to 00:29:59, which leaves some slack for the time
    // that the waits above have used.
    EXPECT_TRUE(textOf("tournament_timer").startsWith("00:29:5")) << textOf("tournament_timer").toStdString();

    // Points won while it runs show at the next update, the rows moving rather than being made.
    const QQuickItem* own = find("tournament_own_row");
    score(5000);
    waitForText("tournament_own_row/rank", "#4", 30);
    EXPECT_EQ(find("tournament_own_row"), own);
    EXPECT_EQ(textOf("tournament_own_row/score"), "5,000");
    // Fourth place now looks up to the third's 6,000, and 6,000 less 5,000 leaves 1,000.
    EXPECT_EQ(textOf("tournament_own_row/delta"), "+1,000 pts.");
}

TEST_F(TournamentBoardJourney, TheBetBarStandsAtTheBetLastPlayedInTheFirstGameAndHidesWithoutOne)
{
    // At level 7 the steps are 10, 20, 50 and 100: the first game's last bet of 50 stands at three quarters.
    arriveAtLevel7([this] { startsIn(8); });
    changePlayer([](Player& player) { player.state("last_bets")["50"] = 50; });
    // The bet was changed in the sandbox's record after the first arrival, so the player arrives
    // anew for the client to get it.
    arriveAgain();
    joinAndStart();
    step(1);
    QQuickItem* row = find("tournament_bet_row");
    ASSERT_TRUE(row && row->isVisible());
    auto* bar = Scene::findInChildren<Slider>(row);
    ASSERT_TRUE(bar);
    // The bar counts steps and not amounts: 50 is the third of four, so 3 / 4 = 0.75, where its
    // share of the top bet of 100 would be 0.5.
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);

    changePlayer([](Player& player) { player.state("last_bets").erase("50"); });
    arriveAgain();
    // No second join: the player is already in, and the new arrival finds the tournament running.
    waitUntil("the board", [this] { return board() && board()->State() == State::In; });
    step(1);
    // With the own row present the board is known to be built, so the missing bet row is not just
    // a board that has yet to appear.
    EXPECT_TRUE(find("tournament_own_row"));
    EXPECT_FALSE(find("tournament_bet_row"));
}

TEST_F(TournamentBoardJourney, TheBoardsGameButtonLoadsTheRoomAndTheLobbyBringsTheBoardBack)
{
    arriveAtLevel7([this] { startsIn(8); });
    joinAndStart();
    enterFromTheBoard();
    EXPECT_FALSE(board());
    // Scored while no board exists. The points are kept in the sandbox, and the board made on the
    // return to the lobby has to show them: 7,000 is third, between 9,000 and 6,000.
    score(7000);
    SocialEngine::instance->loadView(SocialEngine::VIEW_LOBBY);
    wait("Lobby", 60);
    waitForText("tournament_own_row/score", "7,000", 30);
    EXPECT_EQ(textOf("tournament_own_row/rank"), "#3");
}

// The Blackout room needs its whole screen, for the seats and the timer and then for the result: the board waits
// aside there, and the centre button brings it in for as long as the player wants it. Its rows stand whole, in or out,
// while the updates bring nothing new; the own row turns only when its points change.
TEST_F(TournamentBoardJourney, InTheBlackoutRoomTheBoardWaitsAsideUntilThePlayerBringsItIn)
{
    arriveAtLevel7([this] {
        startsIn(8);
        sandbox().fixtures().patch("blackout", R"({"roundSeconds": 20, "matching": {"tableSizes": [4]}})");
    });
    joinAndStart();
    tap("play");
    waitUntil(
        "the Blackout room",
        [this] {
            touch("system_sheet/allow");
            touch("popup_video_check/play");
            return find("Blackout50") != nullptr;
        },
        60);
    step(2);
    ASSERT_TRUE(board());
    // In sight, not slid off the screen's edge.
    const auto inSight = [this](const QString& name) {
        const QQuickItem* item = find(name);
        return item && isReachable(item) && item->mapToScene({0, 0}).x() >= 0;
    };
    // True if the panel's left edge is on the screen and its rectangle overlaps the item's, both
    // in scene coordinates. A panel that is missing or pushed past the left edge covers nothing,
    // while the item itself must turn up.
    const auto boardCovers = [this](const QString& name) {
        const QQuickItem* panel = find("tournament_board/tournament_board");
        const QQuickItem* item = wait(name);
        return panel && panel->mapToScene({0, 0}).x() >= 0 &&
               panel->mapRectToScene(panel->boundingRect()).intersects(item->mapRectToScene(item->boundingRect()));
    };
    // The own row's height on the screen against its height in the list, at its flattest over more than one of the
    // server's updates.
    const auto flattestOwnRow = [this] {
        // The row is held through all 120 steps of 0.05, six seconds in all, so the measurement
        // also relies on the updates keeping the same item.
        QQuickItem* own = wait("tournament_own_row");
        double flattest = 1;
        for (int i = 0; i < 120; ++i) {
            step(0.05);
            // The drawn height goes through the row's own transform and the whole height through
            // its parent's alone, so scaling further up cancels out and the row's own turn
            // remains. A row of 40 drawn at 20 gives 0.5. The result starts at 1 and can only
            // fall, so a value near 1 means that the row stood whole at every step.
            const double drawn = own->mapRectToScene(own->boundingRect()).height();
            const double whole = own->parentItem()->mapRectToScene(QRectF(0, 0, 1, own->height())).height();
            flattest = std::min(flattest, drawn / whole);
        }
        return flattest;
    };
    EXPECT_TRUE(board()->IsHidden());
    EXPECT_FALSE(inSight("tournament_hide"));
    EXPECT_FALSE(boardCovers("partner#0"));
    EXPECT_TRUE(isReachable(find("tournament_center")));

    tap("tournament_center");
    step(1);
    EXPECT_FALSE(board()->IsHidden());
    EXPECT_TRUE(inSight("tournament_hide"));
    EXPECT_EQ(textOf("tournament_own_row/rank"), "#6");
    EXPECT_NEAR(flattestOwnRow(), 1, 0.01) << "board in, while players are found";
    // The arena's answer brings the tournament anew, and the board made of it stays where the player put it.
    tap("tournament_arena");
    step(1);
    EXPECT_TRUE(inSight("tournament_hide"));
    tap("tournament_hide");
    step(1);
    EXPECT_TRUE(board()->IsHidden());
    EXPECT_FALSE(inSight("tournament_hide"));
    EXPECT_NEAR(flattestOwnRow(), 1, 0.01) << "board out";

    playBlackoutRound(*this);
    step(1);
    // The round's result is up and the board is still aside: the end of a round must not bring it
    // in over the rank.
    EXPECT_FALSE(boardCovers("rank#0"));
    // Kept as shown, because the own row's score is compared with this very text.
    const QString coins = text("coinAward");
    EXPECT_NE(coins, "0") << "the round is won";
    tap("tournament_center");
    step(1);
    EXPECT_TRUE(inSight("tournament_hide"));
    // The round's coins come as points with the next update, and the row turns over to them once.
    waitForText("tournament_own_row/score", coins, 10);
    // Lets the turn that the new points set off run out. Measured any sooner, it would count as a
    // flattened row.
    step(0.5);
    EXPECT_NEAR(flattestOwnRow(), 1, 0.01) << "board in, after the round";
}

TEST_F(TournamentBoardJourney, CoinsWonInABlackoutRoundFromTheBoardCountAsPointsBackInTheLobby)
{
    arriveAtLevel7([this] {
        startsIn(8);
        // A short round against one robot that misses most numbers.
        sandbox().fixtures().patch("blackout", R"({"roundSeconds": 30, "ballSeconds": 1,
            "matching": {"tableSizes": [2]}, "robots": {"missPercent": 60}})");
    });
    joinAndStart();
    enterFromTheBoard();
    EXPECT_FALSE(board());
    playBlackoutRound(*this);
    // The thousands separator has to go before the conversion, so that 1,250 is read as 1250. A
    // text that is no number turns into 0 and stops the test at the next line.
    const qint64 coins = text("coinAward").remove(',').toLongLong();
    ASSERT_GT(coins, 0) << "the round is won";

    tap("result/lobby");
    wait("Lobby", 60);
    waitForText("tournament_own_row/score", Utils::FormatBalance(double(coins)), 30);
    // Holds as long as the round pays less than the fifth's 2,500. Changes to the round's length
    // or to the robots above can move the award.
    EXPECT_EQ(textOf("tournament_own_row/rank"), "#6") << "still behind the robots' 2,500";
}

TEST_F(TournamentBoardJourney, AnUnpaidEndOffersTheHistoryAndTheCentreButtonBringsTheNextTournament)
{
    arriveAtLevel7([this] {
        startsIn(5, 20);
        // Prizes go to the first three places, so a player who stays sixth ends unpaid.
        tournament()["prizes"] = Json::array({{{"from", 1}, {"to", 3}, {"coins", 20000}, {"gold", 0}}});
        // A copy, taken after startsIn, so the second tournament gets the same robots and prizes,
        // and its new ID, name and start leave the first one alone.
        Json next = tournament();
        next["id"] = 102;
        next["name"] = "Evening Race";
        next["starts_in_seconds"] = 3600;
        fixture()["tournaments"].push_back(next);
    });
    joinAndStart();
    waitForText("tournament_over_text", "Not this time!", 60);
    EXPECT_TRUE(isReachable(find("tournament_history")));
    const int first = board()->Data()->ID;
    // An unpaid board closes by itself after this delay, and the extra second puts the check past
    // the edge.
    step(TournamentBoard::k_CloseAfterFailureSeconds + 1);
    EXPECT_FALSE(board());
    tap("tournament_center");
    waitUntil("the next tournament", [&] { return board() && board()->Data()->ID != first; });
    EXPECT_EQ(board()->Data()->ID, 102);
}

TEST_F(TournamentBoardJourney, ARaceRunsAgainASetTimeAfterItEndsAndIsJoinedAfresh)
{
    arriveAtLevel7([this] {
        // Announced 20 s ahead: the next run is announced 100 s after the end and starts 120 s after it.
        startsIn(20, 20);
        fixture()["repeat_after_seconds"] = 120;
        tournament()["prizes"] = Json::array({{{"from", 1}, {"to", 3}, {"coins", 20000}, {"gold", 0}}});
    });
    joinAndStart();
    EXPECT_EQ(player().coins, 4000);
    waitForText("tournament_over_text", "Not this time!", 60);
    step(TournamentBoard::k_CloseAfterFailureSeconds + 1);
    EXPECT_FALSE(board());

    // The next run comes to the lobby by itself.
    step(100);
    waitUntil("the next run", [this] { return board() && board()->State() == State::Pre; });
    EXPECT_EQ(board()->Data()->ID, 101);
    EXPECT_FALSE(board()->Data()->IsJoined);
    joinAndStart();
    // The new run takes its own price: 5,000 less two joins at 1,000.
    EXPECT_EQ(player().coins, 3000);
}

TEST_F(TournamentBoardJourney, ThePlayerWhoStaysInTheLobbyHearsOfTheNextRunOverTheWonBoard)
{
    arriveAtLevel7([this] {
        startsIn(20, 20);
        fixture()["repeat_after_seconds"] = 120;
    });
    finishSecond();

    // The next run is announced 100 s after the end, and takes the place of the board that still counts.
    step(99);
    EXPECT_EQ(board()->State(), State::Over);
    waitUntil(
        "the next run", [this] { return board() && board()->State() == State::Pre; }, 5);
    EXPECT_EQ(board()->Data()->ID, 101);
    EXPECT_FALSE(board()->Data()->IsJoined);
    EXPECT_FALSE(find("tournament_over_text"));
    EXPECT_TRUE(isReachable(find("tournament_join")));
}

TEST_F(TournamentBoardJourney, ASecondPlaceIsCollectedOnTheNextReturnToTheLobby)
{
    arriveAtLevel7([this] { startsIn(5, 20); });
    finishSecond();
    returnToLobby();
    waitForText("popup_tournament_prize/prize", "20000");
    EXPECT_FALSE(isReachable(find("popup_tournament_prize/rank_row")));
    // Read with the popup already open, so the difference below shows that the prize is paid on
    // collecting it and not when the popup appears.
    const qint64 before = player().coins;
    // It hears the answer once it has opened.
    step(1);
    tap("popup_tournament_prize/collect");
    waitUntil("the popup closes", [this] { return !find("popup_tournament_prize"); });
    EXPECT_EQ(player().coins, before + 20'000);
    EXPECT_TRUE(find("effect_popup_coins"));
}

TEST_F(TournamentBoardJourney, AGoldenTournamentIsPaidInChipsAndGreysItsPoolPastTheLimit)
{
    arriveAtLevel7([this] {
        startsIn(8);
        tournament()["is_gold"] = true;
        tournament()["price_chips"] = 5;
        tournament()["prizes"][0]["gold"] = 100;
        // One place short of the player, who starts sixth. That puts the pool past the limit at
        // first and within it once the player is fourth.
        fixture()["gold_tournament_rank_limit"] = 5;
    });
    wait("tournament_board_golden");
    // The button's label carries the chip sprite as markup, followed by the price of 5.
    EXPECT_EQ(Scene::findInChildren<Label>(wait("tournament_join"))->text(), "<sprite=\"po_chip\" index=0>5");
    joinAndStart();
    EXPECT_EQ(player().chips, 15);
    EXPECT_EQ(player().coins, 5000);
    waitForText("tournament_golden_limit", "Gold for the top 5 only");
    step(1);
    auto* pool = qobject_cast<Label*>(find("tournament_golden_pool"));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->property("color").value<QColor>(), QColor(128, 128, 128)) << "sixth is past the limit";
    EXPECT_TRUE(find("tournament_golden_lock")->isVisible());

    score(5000);
    waitForText("tournament_own_row/rank", "#4", 30);
    step(1);
    // 5,000 points make fourth, within the limit of five, so the same label goes from grey back to
    // its gold colour.
    EXPECT_EQ(pool->property("color").value<QColor>(), QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1));
}

TEST_F(TournamentBoardJourney, AGoldenBoardWithoutARankLimitKeepsItsPrizesAndItsRanksMoving)
{
    arriveAtLevel7([this] {
        startsIn(8);
        tournament()["is_gold"] = true;
        tournament()["price_chips"] = 5;
        tournament()["prizes"][0]["gold"] = 100;
        // Takes the key out altogether, so this covers an absent limit and not a limit of 0. The
        // player is sixth here too, yet the pool keeps its colour.
        fixture().erase("gold_tournament_rank_limit");
    });
    wait("tournament_board_golden");
    joinAndStart();
    waitForText("tournament_own_row/rank", "#6");
    step(1);
    // The label still exists, since textOf waits for it; it just has nothing to say.
    EXPECT_EQ(textOf("tournament_golden_limit"), "");
    EXPECT_TRUE(isReachable(find("tournament_game")));
    auto* pool = qobject_cast<Label*>(find("tournament_golden_pool"));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->property("color").value<QColor>(), QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1))
        << "no limit, no lock";

    score(5000);
    waitForText("tournament_own_row/rank", "#4", 30);
    tap("tournament_more");
    EXPECT_EQ(textOf("prize_place"), "#1");
    EXPECT_EQ(textOf("winner_points"), "12,500 PTS");
}

TEST_F(TournamentBoardJourney, APreJoinOutlivesARestartAndItsBannerLoadsTheGame)
{
    arriveAtLevel7([this] { startsIn(1200); });
    tap("tournament_join");
    waitForText("tournament_join_text", "ROUND ABOUT TO START");
    arriveAgain();
    const auto& reminders = TournamentManager::Instance()->Reminders();
    ASSERT_TRUE(reminders);
    ASSERT_EQ(reminders->size(), 1u);
    EXPECT_FALSE(find("tournament_reminder"));

    // Past the five minutes before the start.
    away(890);
    waitUntil(
        "the banner", [this] { return isReachable(find("tournament_reminder_play")); }, 30);
    EXPECT_EQ(textOf("tournament_reminder_title"), "Blackout Dash");
    // A reminder leaves the list when its banner shows, so it cannot come up twice.
    EXPECT_TRUE(TournamentManager::Instance()->Reminders()->empty());
    step(8);
    EXPECT_FALSE(find("tournament_reminder")) << "it leaves after six seconds";
}

TEST_F(TournamentBoardJourney, RemindersFallDueFiveMinutesAheadAndOneForAnUnlistedGameLeavesQuietly)
{
    arrive();
    const auto remind = [](const QString& name, int gameId, double ahead) {
        Events::instance().Raise(
            UITournamentRemind{{"add", true},
                               {"tournament_reminder",
                                Value::record(::TournamentReminder{name, gameId, float(Time::realNow() + ahead)})}});
    };
    // The numbers sit close around the limit of 300 seconds: after the step of 1.1, Far still has
    // about 300.9 to go, while the two at 299 are due. Unlisted goes in ahead of Near to show that
    // it does not hold up the one behind it.
    remind("Far", 50, 302);
    remind("Unlisted", 999, 299);
    remind("Near", 50, 299);
    step(1.1);
    const auto& reminders = *TournamentManager::Instance()->Reminders();
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].Name, "Far");
    waitForText("tournament_reminder_title", "Near");
    // The list waits while a banner shows.
    step(2);
    // Far is down to about 298.9 seconds and due by now, yet it stays in the list because Near's
    // banner is still up.
    EXPECT_EQ(TournamentManager::Instance()->Reminders()->size(), 1u);

    tap("tournament_reminder_play");
    waitUntil(
        "the Blackout room",
        [this] {
            if (QQuickItem* allow = find("popup_video_check/play"))
                tryTap(allow);
            return find("Blackout50") != nullptr;
        },
        60);
}

TEST_F(TournamentBoardJourney, NoBoardAppearsInTheClassicRoom)
{
    arriveAtLevel7();
    wait("tournament_board");
    enterClassicRoom(*this);
    EXPECT_FALSE(board());
    EventRecorder events;
    // Watching begins inside the room, so the count starts at 0 and the wait below ends on the
    // answer to this request, not on one heard in the lobby.
    events.watch<ServerResponseTournamentArena, ServerTournamentPreEvent>();
    Events::instance().Raise(UILoadTournamentArena{});
    waitUntil("the answer", [&] { return events.count<ServerTournamentPreEvent>() > 0; });
    // Gives a board the time to appear before its absence is checked.
    step(1);
    EXPECT_FALSE(board());
    EXPECT_FALSE(find("tournament_board"));
}

} // namespace
