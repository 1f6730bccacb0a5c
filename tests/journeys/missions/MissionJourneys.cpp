/*
 * Drives the missions, weekly chests, loyalty privileges and weekly race through their screens
 * against the sandbox backend. A test first sets the player's state in the sandbox, then arrives
 * in the lobby, taps its way to a popup or to the room's bar, and compares what the screen shows
 * with what the sandbox's player holds. Time passes by step() for short waits and by
 * clock.advance() for jumps to a reset or the race's end. Faults refuse, delay or stall chosen
 * requests, so they have to be set before the tap or call whose request they are to meet.
 */
#include "backend/SocialImpl.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/banners/LobbyDynamicImagePopup.h"
#include "lobby/banners/LobbyPromotionViewPresentor.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/frame/Traffic.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ScrollSnapWithAutoLoop.h"

namespace {

using sandbox::Player;

// Puts a player at a known point of the missions and opens the views. The two open helpers step
// one more second after the awaited item appears, so a test reads the view no sooner than that.
class MissionJourney : public LobbyTest {
protected:
    /// A level-5 player on the first mission, done that far.
    /// The sandbox starts the day and the week when it first describes the missions, so they are changed after that.
    /// Loyalty points give the privileges: 2,000 the refresh, 30,000 the easy chest too.
    void arriveOnFirstMission(int progress, int weeklyScore = 0, qint64 loyaltyPoints = 0)
    {
        arriveAs([&](Player& player) {
            player.level = 5;
            player.state("loyalty")["points"] = loyaltyPoints;
        });
        // Progress and score go straight into the sandbox's record of the player, which the game
        // on screen does not follow by itself. The second arrival below is what brings them into
        // the game.
        changePlayer([&](Player& player) {
            player.state("missions_today")["progress"] = progress;
            player.state("missions_this_week")["score"] = weeklyScore;
        });
        arriveAgain();
    }
    void enterRoom()
    {
        // Two waits are needed: the first sees the view change to the room, the second sees the
        // race's button on the mission bar, which the callers go on to tap.
        tap("play");
        waitUntil("the room", [] { return SocialEngine::instance->getCurrentViewName() == "Blackout50"; });
        wait("missionBar/missionRace");
    }
    /// How often the missions have been asked for with this "type".
    long long sent(const QString& type)
    {
        // All mission requests share one action and differ in the form's "type" alone, so that
        // field decides which are counted. Tests take the number before an event and compare it
        // with the number after.
        return std::ranges::count_if(sandbox().traffic().requests("mission"), [&](const sandbox::HttpRequest& request) {
            return request.form.value("type") == type;
        });
    }
    /// A player of score 0, sixth and last of the race, in the room with its view open.
    void openRace(double refreshSeconds = 900)
    {
        sandbox().fixtures().patch(
            "missions", QString(R"({"tournament": {"is_running": true, "refresh_seconds": %1}})").arg(refreshSeconds));
        arriveOnFirstMission(0, 0);
        enterRoom();
        tap("missionBar");
        // Rows are named from 0, so raceRow5 is the sixth. Waiting for it means the list has been
        // filled down to the player's own row.
        wait("popup_mission_with_tournament/raceRow5");
        step(1);
    }
    void openMissions()
    {
        tap("missions");
        wait("popup_mission_bingo/missionPage0");
        step(1);
    }
};

TEST_F(MissionJourney, BelowItsLevelTheButtonTellsTheUnlockLevelAndOpensNothing)
{
    arriveAs([](Player& player) { player.level = 3; });
    tap("missions");
    // The tip is read at 0.6 s and must be gone at 3.1 s. The popup is looked for only then, so
    // one that opened late would be noticed too.
    step(0.6);
    EXPECT_EQ(text("missionTipText"), "Missions open at level 5");
    step(2.5);
    EXPECT_FALSE(find("missionTip"));
    EXPECT_FALSE(find("popup_mission_bingo"));
}

TEST_F(MissionJourney, AFinishedMissionIsCollectedAndTheNextOneOpens)
{
    arriveOnFirstMission(1);
    openMissions();
    EXPECT_EQ(text("popup_mission_bingo/missionPage0/missionDescription"), "Collect the hourly bonus");

    // The first collect is refused and must leave the 5,000 coins alone and the button usable. The
    // second tap on the same button then pays 500, which gives 5,500, and adds 10 to the week's
    // score.
    fault("action mission refuse 1 times");
    tap("popup_mission_bingo/missionPage0/missionCollect");
    step(1);
    EXPECT_EQ(player().coins, 5000);

    tap("popup_mission_bingo/missionPage0/missionCollect");
    // The star stands on the new page only for a while: it has to appear first and be gone three
    // seconds later.
    wait("popup_mission_bingo/missionPage1/missionStar");
    step(3);
    EXPECT_FALSE(find("popup_mission_bingo/missionPage1/missionStar"));
    // This player has no loyalty points, so the page offers no refresh.
    EXPECT_FALSE(find("popup_mission_bingo/missionPage1/missionRefresh"));
    EXPECT_EQ(player().coins, 5500);
    EXPECT_EQ(text("popup_mission_bingo/weekScore"), "10");
    EXPECT_EQ(text("popup_mission_bingo/missionPage1/missionDescription"), "Reach a new level");
    EXPECT_TRUE(find("popup_mission_bingo/missionPage1/missionPageProgress"));
}

TEST_F(MissionJourney, TheSlotMissionsBannerOpensTheirSeriesWhichAnHourlyBonusPastTheBingoOneFinishes)
{
    arriveOnFirstMission(1);
    // The bingo games' first mission is done already, so the bonus counts for the slot games' first.
    SocialEngine::backend().CallCollectHourly();
    step(2);
    // The bingo series stays at 1, because its current mission was complete before, while the slot
    // series goes from 0 to 1 with the same bonus.
    EXPECT_EQ(player().state("missions_today").at("progress"), 1);
    EXPECT_EQ(player().state("missions_today").at("slot_progress"), 1);

    auto& strip = *Ref(Scene::findInChildren<LobbyPromotionViewPresentor>(Scene::root()));
    const List<Ref<QQuickItem>> banners = strip.CurrentItems();
    // The position in this list doubles as the page number given to ChangePage() below, so the
    // banner is searched in the strip's own order and not by its name on screen.
    const auto banner = std::ranges::find_if(banners, [](const Ref<QQuickItem>& item) {
        return Scene::require<LobbyDynamicImagePopup>(item)->content()->Name == "slot_missions";
    });
    ASSERT_NE(banner, banners.end());
    // The strip turns its pages by itself, so the banner may be out of sight. It is brought to the
    // front before the tap.
    Scene::findInChildren<ScrollSnapWithAutoLoop>(strip.item())->ChangePage(int(banner - banners.begin()));
    step(1);
    tap(banner->get());
    wait("popup_mission_slot/missionPage0");
    step(1.5);
    EXPECT_FALSE(find("popup_mission_slot/dayFinished"));
    EXPECT_EQ(text("popup_mission_slot/missionPage0/missionDescription"), "Collect the hourly bonus");

    // Read after the hourly bonus was paid, so that the difference below is the mission's 800
    // coins alone.
    const qint64 coins = player().coins;
    tap("popup_mission_slot/missionPage0/missionCollect");
    wait("popup_mission_slot/missionPage1/missionStar");
    step(3);
    EXPECT_EQ(player().coins, coins + 800);
    EXPECT_EQ(text("popup_mission_slot/missionPage1/missionDescription"), "Reach a new level");
    // The bingo games' series is as it was.
    EXPECT_EQ(player().state("missions_today").at("collected"), 0);
}

TEST_F(MissionJourney, APopupClosedWhileItsChestsLoadTakesItsSpinnerAlong)
{
    arriveOnFirstMission(0);
    fault("file *mission_weekgift* stall");
    tap("missions");
    // Waits for the popup alone. openMissions() would also wait for the first mission page, and
    // the chest's files are stalled here.
    wait("popup_mission_bingo");
    step(0.5);
    ASSERT_TRUE(find("effect_wait"));
    back();
    waitGone("popup_mission_bingo");

    fault("clear");
    step(2);
    EXPECT_FALSE(find("effect_wait"));
    // The count is checked besides the item. A wait that was begun and not ended would stay in the
    // count, even with no spinner to be seen.
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
    openMissions();
    step(1);
    EXPECT_FALSE(find("effect_wait"));
}

TEST_F(MissionJourney, AnotherMissionRequestFailingLeavesAHeldCollectWaitingAndSentOnce)
{
    arriveOnFirstMission(1);
    openMissions();
    const auto collects = [this] {
        return std::ranges::count_if(sandbox().traffic().requests("mission"), [](const sandbox::HttpRequest& request) {
            return request.form.value("type") == "collect_task_bonus";
        });
    };
    // Holds the reply to the first collect for six seconds, so that the failing request and the
    // second tap below both fall into the time it is out.
    fault("action mission delay 6 1 times");
    tap("popup_mission_bingo/missionPage0/missionCollect");
    step(1);
    // Meanwhile the missions are asked for again, and that request fails.
    fault("script cmd.php refuse 1 times");
    SocialEngine::backend().CallRefreshMissions();
    step(1);
    // The mission still looks collectable, but its collect is under way, so this tap must not send
    // another. Were the waiting state dropped by the other request's failure, the count would be
    // 2.
    tap("popup_mission_bingo/missionPage0/missionCollect");
    step(1);
    EXPECT_EQ(collects(), 1);

    // Eight seconds have passed since the first tap after this step, more than the six of the
    // delay, so the held reply has come and pays 500 once.
    step(5);
    waitForText("popup_mission_bingo/weekScore", "10");
    EXPECT_EQ(player().coins, 5500);
    EXPECT_EQ(collects(), 1);
}

TEST_F(MissionJourney, TheRoomsBarFillsWithAnHourlyCollectAndPointsAtTheFinishedMission)
{
    arriveOnFirstMission(0);
    tap("play");
    waitUntil("the room", [] { return SocialEngine::instance->getCurrentViewName() == "Blackout50"; });
    wait("missionBar");
    step(1.5);
    // The bar shows a percentage while the mission is open and the word COLLECT once it is done.
    // The finger goes with the second state, so both are checked before and after the bonus.
    EXPECT_EQ(text("missionProgress"), "0.0%");
    EXPECT_FALSE(find("missionFinger"));

    SocialEngine::backend().CallCollectHourly();
    step(2);
    EXPECT_EQ(text("missionProgress"), "COLLECT");
    EXPECT_TRUE(find("missionFinger"));
}

TEST_F(MissionJourney, ALevelUpInABlackoutRoundFinishesTheLevelMission)
{
    // Rounds of 4 s that give 100 points let the level-up come within the 40 s allowed below. The
    // player starts at 950 points, so one round brings 1,050.
    sandbox().fixtures().patch("blackout", R"({"roundSeconds": 4, "experience": {"round": 100}})");
    arriveAs([](Player& player) {
        player.level = 5;
        player.xp = 950;
    });
    // One mission collected puts the player on the second, "Reach a new level". As in
    // arriveOnFirstMission(), the change follows a first arrival and needs another one to be seen.
    changePlayer([](Player& player) { player.state("missions_today")["collected"] = 1; });
    arriveAgain();
    tap("play");
    waitUntil("the room", [] { return SocialEngine::instance->getCurrentViewName() == "Blackout50"; });
    wait("missionBar");
    step(1.5);
    EXPECT_EQ(text("missionProgress"), "0.0%");

    waitUntil(
        "the level-up", [this] { return player().level == 6; }, 40);
    waitForText("missionProgress", "COLLECT");
    EXPECT_EQ(player().state("missions_today").at("progress"), 1);
}

TEST_F(MissionJourney, TheRaceRanksThePlayerCountsDownAndPaysItsPrizeOnce)
{
    sandbox().fixtures().patch("missions", R"({"tournament": {"is_running": true}})");
    const qint64 start = clock.utcMs() / 1000;
    // The race ends six hours before the week does. Both times are in seconds, while the clock
    // gives milliseconds.
    const qint64 raceEnd = sandbox::endOfWeek(start) - 6 * 3600;
    // 1 day, 2 hours, 5 minutes and 9 seconds before the end, once the player stands in the room.
    clock.advance(static_cast<double>(raceEnd - 93'909 - 4 - start));
    arriveOnFirstMission(0, 250);
    enterRoom();
    tap("missionBar");
    wait("popup_mission_with_tournament/raceRow1");
    step(1);
    EXPECT_EQ(text("raceRow1/rank"), "#2");
    EXPECT_EQ(text("raceRow1/score"), "250P");
    // The seconds are left open, since arriving takes a varying time. The clock was set 93,913 s
    // before the end, which is 26:05:13, so up to 13 s may pass before the minute changes. Hours
    // run past 24 and are not split into days.
    EXPECT_TRUE(text("raceCountdown").startsWith("26:05:")) << text("raceCountdown").toStdString();

    const double coins = player().coins;
    // Subtracting the present time makes the jump land 940 s after the race's end, however long
    // the steps before took.
    clock.advance(static_cast<double>(raceEnd + 900 + 40 - clock.utcMs() / 1000));
    step(1);
    wait("raceWin");
    EXPECT_EQ(text("raceWinRank"), "#2");
    EXPECT_EQ(text("raceWinReward"), "20,000");

    // The refused collect must leave the prize page standing, with nothing lost: the prize is
    // still there to be collected after the next arrival.
    fault("action mission refuse 1 times");
    tap("raceCollect");
    step(1);
    EXPECT_TRUE(find("raceWin"));
    // The day's missions have turned over meanwhile, so the prize is offered again at the next sign-in.
    arriveAgain();
    // Popups that came up on arrival would cover the lobby's play button.
    PopupManager::GetInstance()->CloseAll();
    step(1);
    enterRoom();
    tap("missionBar");
    wait("raceWin");
    tap("raceCollect");
    waitGone("popup_mission_with_tournament");
    EXPECT_EQ(player().coins, coins + 20'000);
}

// The prize's collect belongs to the mission model: a race view opened anew while it is out sends it no second time.
TEST_F(MissionJourney, ARacePrizeHeldWhileItsViewIsClosedAndOpenedAgainIsCollectedOnce)
{
    sandbox().fixtures().patch("missions", R"({"tournament": {"is_running": true}})");
    const qint64 start = clock.utcMs() / 1000;
    const qint64 raceEnd = sandbox::endOfWeek(start) - 6 * 3600;
    clock.advance(static_cast<double>(raceEnd - 3600 - start));
    arriveOnFirstMission(0, 250);
    // The balance before the room. Falling below it is the sign that the card has been paid, and
    // only then is the prize's baseline read further down.
    const qint64 arrived = player().coins;
    enterRoom();
    // The room's card is bought before, or the game server's balances that come with it would hold the prize.
    waitUntil("the card", [&] { return player().coins < arrived && Storage::GetInstance().Coins() == player().coins; });
    tap("missionBar");
    wait("popup_mission_with_tournament/raceRow1");
    clock.advance(static_cast<double>(raceEnd + 900 + 40 - clock.utcMs() / 1000));
    step(1);
    wait("raceWin");
    const qint64 coins = player().coins;

    fault("action mission delay 6 1 times");
    tap("raceCollect");
    step(0.5);
    back();
    waitGone("popup_mission_with_tournament");
    step(0.5);
    // Whether the bar and the collect button can be reached again while the request is out is left
    // open. If they can, a second tap is tried. Either way one request may go out.
    if (find("missionBar")) {
        tap("missionBar");
        step(1);
        if (QQuickItem* collect = find("raceCollect"); collect && isReachable(collect))
            tap(collect);
    }
    // Outlasts the six-second delay, so a second payment would have arrived by now as well. The
    // game's own balance is compared with the sandbox's, since a prize counted twice on screen
    // would show only there.
    step(8);
    EXPECT_EQ(sent("collect_tournament_reward"), 1);
    EXPECT_EQ(player().coins, coins + 20'000);
    EXPECT_EQ(Storage::GetInstance().Coins(), player().coins);
}

TEST_F(MissionJourney, ThePlayersRowOfTheRaceIsInSightWhereverItStands)
{
    openRace();
    QQuickItem* own = find("raceRow5");
    ASSERT_TRUE(own);
    EXPECT_EQ(text("raceRow5/rank"), "#6");
    // Climbs from the row to the scroll view around it. The loop also ends at the top of the tree
    // with null, which the assertion after it catches.
    QQuickItem* view = own->parentItem();
    while (view && !qobject_cast<ScrollView*>(view))
        view = view->parentItem();
    ASSERT_TRUE(view);
    // The row's rectangle in the view's coordinates, scroll position included. It is in sight when
    // it starts at 0 or lower down and ends within the view's height.
    const QRectF seen = own->mapRectToItem(view, own->boundingRect());
    EXPECT_GE(seen.top(), 0);
    EXPECT_LE(seen.bottom(), view->height());
}

TEST_F(MissionJourney, WithoutAnIntervalTheRaceIsAskedForEveryMinute)
{
    openRace(0);
    const long long before = sent("get_tournament_list");
    // With one request a minute, a span of 95 s holds at least one and may hold two, hence the
    // lower bound instead of an exact number.
    step(95);
    EXPECT_GE(sent("get_tournament_list"), before + 1);
}

TEST_F(MissionJourney, ARankingThatLandsInAZonesLastSecondIsRefreshedEarlyInTheNextZone)
{
    openRace();
    const qint64 nowMs = clock.utcMs();
    // Rounds up to the next multiple of 15 minutes. At 1,000,000 ms the division gives 1, so the
    // zone ends at 1,800,000 ms and the clock is moved on by 799.3 s, to 700 ms before it.
    const qint64 zoneEndMs = (nowMs / 900'000 + 1) * 900'000;
    clock.advance(static_cast<double>(zoneEndMs - 700 - nowMs) / 1000);
    SocialEngine::backend().CallGetMissionTournament();
    // Leaves 0.3 s of the zone, so the ranking lands in its last second. The count taken next
    // includes this request, and the 31 s after it reach 30.7 s into the new zone.
    step(0.4);
    const long long before = sent("get_tournament_list");
    // A zone's refresh comes in its first 30 s.
    step(31);
    EXPECT_EQ(sent("get_tournament_list"), before + 1);
}

TEST_F(MissionJourney, TheWeeklyChestPaysAtThePlayersLevelOnlyOnceItsTargetIsReached)
{
    // Ten points short of the target of 300: the tap must neither pay nor open the finished page.
    // The second half repeats it at exactly 300, where 30,000 coins are added to the 5,000.
    arriveOnFirstMission(0, 290);
    openMissions();
    tap("popup_mission_bingo/normalChest/chestButton");
    step(1);
    EXPECT_EQ(player().coins, 5000);
    EXPECT_FALSE(find("popup_mission_bingo/weekFinished"));

    arriveOnFirstMission(0, 300);
    openMissions();
    tap("popup_mission_bingo/normalChest/chestButton");
    step(1);
    EXPECT_EQ(player().coins, 35'000);
    EXPECT_TRUE(find("popup_mission_bingo/weekFinished"));
    EXPECT_EQ(text("popup_mission_bingo/weekReward"), "30,000");

    // The page gives way to the score, with the chest marked collected.
    step(3);
    EXPECT_FALSE(find("popup_mission_bingo/weekFinished"));
    EXPECT_TRUE(find("popup_mission_bingo/weekCollected"));
    EXPECT_TRUE(find("popup_mission_bingo/missionPage0"));
}

TEST_F(MissionJourney, TheLoyaltyTipStandsOnTheEasyChestsButtonOnceAtATimeAndGoesWhenItFades)
{
    arriveOnFirstMission(0);
    openMissions();
    QQuickItem* button = find("popup_mission_bingo/easyChest/chestButton");
    ASSERT_TRUE(button);
    // Counts the button's direct children by name, because find() yields one item at most and
    // could not tell one tip from two stacked on each other.
    const auto tipsOnButton = [button] {
        return std::ranges::count_if(
            button->childItems(), [](const QQuickItem* child) { return child->objectName() == "mission_loyalty_tip"; });
    };
    tap("popup_mission_bingo/easyChest/chestTip");
    step(0.5);
    EXPECT_EQ(tipsOnButton(), 1);
    EXPECT_TRUE(find("mission_loyalty_tip"));
    // Tapped again while the first tip still stands, which must not add another.
    tap("popup_mission_bingo/easyChest/chestTip");
    step(0.5);
    EXPECT_EQ(tipsOnButton(), 1);

    step(4);
    EXPECT_EQ(tipsOnButton(), 0);
    EXPECT_FALSE(find("mission_loyalty_tip"));
}

TEST_F(MissionJourney, TheRefreshPrivilegeSwapsTheCurrentMissionOnceADay)
{
    arriveOnFirstMission(0, 0, 2000);
    openMissions();
    tap("popup_mission_bingo/missionPage0/missionRefresh");
    waitForText("popup_mission_bingo/missionPage0/missionDescription", "Collect the hourly bonus twice");
    step(1);
    EXPECT_FALSE(find("popup_mission_bingo/missionPage0/missionRefresh"));

    // The popup is closed and opened within the same sign-in, to see that the swap and the used
    // privilege outlive the view that showed them.
    tap("popup_mission_bingo/close");
    waitGone("popup_mission_bingo");
    openMissions();
    EXPECT_EQ(text("popup_mission_bingo/missionPage0/missionDescription"), "Collect the hourly bonus twice");
    EXPECT_FALSE(find("popup_mission_bingo/missionPage0/missionRefresh"));
}

TEST_F(MissionJourney, OnTheEasyChestTheLowerTargetPaysAndTheNormalChestIsDimmed)
{
    // A score of 200 reaches the easy chest's target but not the normal one's 300. So the normal
    // chest pays nothing, and the easy one pays the same 30,000 coins.
    arriveOnFirstMission(0, 200, 30'000);
    openMissions();
    EXPECT_EQ(find("popup_mission_bingo/weekBar")->opacity(), 0.5);
    EXPECT_TRUE(find("popup_mission_bingo/easyWeekBar"));

    tap("popup_mission_bingo/normalChest/chestButton");
    step(1);
    EXPECT_EQ(player().coins, 5000);

    tap("popup_mission_bingo/easyChest/chestButton");
    wait("popup_mission_bingo/weekFinished");
    step(1);
    EXPECT_EQ(player().coins, 35'000);
    EXPECT_EQ(text("popup_mission_bingo/weekReward"), "30,000");
}

TEST_F(MissionJourney, ThePopupClosesAtTheDailyReset)
{
    arriveOnFirstMission(0);
    const qint64 now = clock.utcMs() / 1000;
    // The next midnight in UTC, as the days of Unix time are 86,400 s long. At 100,000 s the
    // division gives 1, so the reset is at 172,800 s.
    const qint64 reset = (now / 86400 + 1) * 86400;
    clock.advance(static_cast<double>(reset - 6 - now));
    openMissions();
    // The clock stood 6 s before the reset. Opening takes at least one second, so this step ends
    // at 5 s or a little more, with the popup still due to be there, and the next passes the
    // reset.
    step(4);
    EXPECT_TRUE(find("popup_mission_bingo"));
    step(2.5);
    EXPECT_FALSE(find("popup_mission_bingo"));
}

} // namespace
