/*
 * Checks the bar at the top of the screen: coins, chips, experience, level, double experience and
 * the level-up panel. Tests write values into the shared Storage and then raise the event the bar
 * listens to, as a server reply would, and step the clock to watch amounts count and timers run
 * out. UIManager owns the bar and swaps it by kind of screen, so widgets are looked up beneath its
 * current item.
 */
#include "backend/records/DoubleXpVO.h"
#include "core/events/PlayerEvents.h"
#include "core/storage/Storage.h"
#include "economy/balance/BalanceBars.h"
#include "lobby/header/LevelUpPopup.h"
#include "lobby/header/UIManager.h"
#include "lobby/header/UserBar.h"
#include "tests/lobby/LobbyTest.h"

namespace {

class HeaderTest : public LobbyTest {
protected:
    // Every test starts in the lobby, so one that needs another login has to patch it and arrive a
    // second time.
    void SetUp() override { arrive(); }

    // Overwrites just the given keys and leaves the rest of the score alone, so entries from
    // earlier calls still apply.
    static void setScore(const Dict& entries)
    {
        for (const auto& [key, value] : entries)
            Storage::GetInstance().UserData()["score"].asDict().set(key, value);
        Events::instance().Raise(ServerUserUpdateEvent());
    }
    static void setCoins(double coins)
    {
        Storage::GetInstance().setCoins(coins);
        Events::instance().Raise(CommonUpdateCoins());
    }
    // Searches beneath the manager's present bar. After LoadState has changed the bar, a widget
    // has to be fetched again.
    template <class T> static T& inBar() { return *Ref(Scene::findInChildren<T>(UIManager::GetInstance()->item())); }
};

TEST_F(HeaderTest, CoinsCountUpTurnToANewTargetAndJumpDown)
{
    const auto& coins = inBar<BalanceBar::CoinsBalanceBar>();
    // Counting takes one second and starts at 5,000, so half a second on the way to 9,000 shows
    // about 7,000. The new target of 11,000 starts from there and again takes a second, giving
    // 9,000 halfway.
    setCoins(9000);
    step(0.5);
    EXPECT_NEAR(coins.CurrentAmount(), 7000, 100);
    setCoins(11000);
    step(0.5);
    EXPECT_NEAR(coins.CurrentAmount(), 9000, 150);
    step(0.6);
    EXPECT_EQ(text("coins"), "11,000");

    // No step follows, so a lower amount has to be shown at once instead of counting down.
    setCoins(400);
    EXPECT_EQ(text("coins"), "400");
}

TEST_F(HeaderTest, AnAmountThatIsHeldBackCountsOnlyOnTheWayUp)
{
    auto& coins = inBar<BalanceBar::CoinsBalanceBar>();
    // The balance is 5,000 with 300 held back, a target of 4,700. From 4,500 that is upwards and
    // the label ends there. From 4,800 it would mean counting down, so the full 5,000 is shown.
    for (const auto& [shown, end] : {std::pair(4500, "4,700"), std::pair(4800, "5,000")}) {
        coins.SetBalanceLabel(shown);
        coins.UpdateBalanceLabel(300, 1);
        step(1.1);
        EXPECT_EQ(text("coins"), end);
    }
}

TEST_F(HeaderTest, ANewPlayersChipsWaitForTheGift)
{
    // With no tutorial step done, the 15 starting chips are kept out of the label: 20 less 15
    // shows 5 until the chips event arrives.
    patchLogin(Json::parse(R"({"user_experience": {"step_ids": []}, "init_chips": 15})"));
    arriveAgain();
    EXPECT_EQ(text("chips"), "5");
    Events::instance().Raise(CommonUpdateChips());
    step(2.1);
    EXPECT_EQ(text("chips"), "20");
}

TEST_F(HeaderTest, ExperienceShowsAsPerCentOrAsThePointsStillNeeded)
{
    const auto gains = heard<UIObtainXpEvent>();
    // The share is (xp - 1000) / (next - 1000). For 2999.98 of 3000 that is 99.999 per cent, cut
    // to 99.9 and not rounded up to 100. When next equals 1000 the span is zero and 0.0% is shown.
    // The repeated last row raises no further event, while a change of next alone does.
    const struct {
        double xp, next;
        const char* shown;
        int gains;
    } cases[] = {{2999.98, 3000, "99.9%", 1},
                 {3000, 3000, "100%", 2},
                 {1500, 1000, "0.0%", 3},
                 {1500, 3000, "25.0%", 4},
                 {1500, 3000, "25.0%", 4}};
    for (const auto& each : cases) {
        setScore({{"xp", each.xp}, {"this_level_xp", 1000}, {"next_level_xp", each.next}});
        step(1.1);
        EXPECT_EQ(text("experience"), each.shown);
        EXPECT_EQ(gains->count(), each.gains) << each.shown;
    }
    // A tap switches from per cent to the points still missing: 3000 less 1500.
    tap("progress");
    EXPECT_EQ(text("experience"), "1,500");
}

TEST_F(HeaderTest, TheLevelFollowsThePlayerUntilALevelUpIsConfirmed)
{
    setScore({{"level", 7}});
    EXPECT_EQ(text("level"), "7");
    // From this event on the shown level is held, so the 8 that arrives next must not appear yet.
    Events::instance().Raise(ServerLevelUpUpdateEvent{{"level", 1}});
    setScore({{"level", 8}});
    EXPECT_EQ(text("level"), "7");
}

TEST_F(HeaderTest, DoubleExperienceCountsDownAndAnnouncesItsEndOnce)
{
    const auto ends = heard<UIDoubleXpExpiredEvent>();
    Storage& storage = Storage::GetInstance();
    // Starting on a whole second makes three seconds read exactly 00:00:03.
    storage.ServerTime = std::floor(storage.ServerTime);
    storage.DoubleXp()->Add(3);
    inBar<UserBar>().UpdateDoubleTime();
    EXPECT_TRUE(find("=00:00:03"));
    step(5);
    EXPECT_EQ(ends->count(), 1);

    // Refreshing after the end must neither revive the countdown nor leave an old second standing.
    inBar<UserBar>().UpdateDoubleTime();
    EXPECT_FALSE(find("=00:00:01"));
}

TEST_F(HeaderTest, ARaiseOfTheLoyaltyLevelEndsInTheLobby)
{
    Storage& storage = Storage::GetInstance();
    storage.setLoyaltyLevel(2);
    // The raise runs out three seconds from now. Returning makes the lobby take up the new end
    // time, and after four seconds the level has dropped from 2 to 1.
    storage.setLoyaltyBuffEndTime(storage.ServerTime + 3);
    returnToLobby();
    step(4);
    EXPECT_EQ(storage.UserData()["loyalty"]["loyalty_level"].toInt(), 1);
}

TEST_F(HeaderTest, EachKindOfScreenGetsItsOwnBarOrNone)
{
    UIManager& manager = *UIManager::GetInstance();
    EXPECT_EQ(manager.referenceResolution().y(), 2250);
    manager.LoadState(eUIState::MultiplayerGame);
    EXPECT_TRUE(find("room_user_bar/coins"));
    // Exactly one coin balance shows that the lobby's bar is gone and not just covered by the
    // room's.
    EXPECT_EQ(Scene::findAllByTag("CoinBalance").count(), 1);
    EXPECT_EQ(manager.referenceResolution().y(), 2000);

    // This state has no bar of its own: the old one is still removed, the miss is logged, and the
    // mode ends up as SlotsGame.
    manager.LoadState(eUIState::VazUda);
    EXPECT_FALSE(find("coins"));
    EXPECT_EQ(logged("UI State not found"), 1);
    EXPECT_EQ(manager.CurrentModeType(), eUIState::SlotsGame);
}

TEST_F(HeaderTest, TheLevelUpPanelSlidesOutByItsRowsAndGoesBack)
{
    UIManager::GetInstance()->LoadState(eUIState::MultiplayerGame);
    frames(2);
    LevelUpPopup& panel = inBar<LevelUpPopup>();
    const QQuickItem* window = panel.m_LevelUpWindow;
    // The player's level has not risen yet, so showing the panel leaves its window at 0.
    panel.Show(5);
    step(1);
    EXPECT_EQ(window->y(), 0);

    setScore({{"level", 2}});
    for (const auto& [loyalty, newBet] : {std::pair(0.6f, -1), std::pair(1.0f, 50)}) {
        Storage::GetInstance().UserData().set("new_max_bet", newBet);
        panel.Show(loyalty);
        step(2.5);
        // Rows come and go with the values, so the box is laid out before its height is compared
        // with how far the window slid.
        Scene::layOut(panel.m_ElementBox);
        EXPECT_EQ(window->y(), panel.m_ElementBox->height());
        // A loyalty of 0.6 gives no "+1" row and 1.0 does; likewise a new bet of -1 adds no bet
        // row and 50 does.
        EXPECT_EQ(find("=+1") != nullptr, loyalty >= 1);
        EXPECT_EQ(find("levelUp/bet") != nullptr, newBet > 0);
        // Stopping does not freeze the panel where it is: it sends the window back to 0 within
        // about a second.
        panel.stopAnimation();
        step(1.1);
        EXPECT_EQ(window->y(), 0);
    }
}

} // namespace
