/*
 * Tries the lobby's smaller widgets one at a time, most of them built from their templates under
 * the scene root while the signed-in app runs behind them. Their input is set directly in Storage
 * or raised as events, and time is then stepped forward to see them count down, glide or vanish.
 * Items are looked up by name across the scene, so a widget made in a loop is destroyed before the
 * next one is built.
 */
#include "lobby/widgets/LobbyWidgets.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "lobby/popups/EntryPopups.h"
#include "lobby/rooms/LobbyViewPresenter.h"
#include "lobby/sidebar/LobbySideBarViewPresenter.h"
#include "lobby/widgets/LobbyIconLoyaltyLock.h"
#include "platform/desktop/DesktopLinkSharing.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/popups/PopupManager.h"

namespace {

class LobbyWidgetsTest : public LobbyTest {
protected:
    void SetUp() override
    {
        // Answers the desktop's share request in advance; the jackpot test expects its link to
        // have been posted.
        config.setValue("desktop.shareAnswer", "post");
        arrive();
    }

    static LobbyIconLoyaltyLock* makeLock(QQuickItem* parent = Scene::root())
    {
        return Template::find("lobby_loyalty_lock").instantiate<LobbyIconLoyaltyLock>(parent);
    }
    // Locks are given their end as a server time, so the tests reckon from the same clock.
    static double now() { return Storage::GetInstance().ServerTime; }
};

TEST_F(LobbyWidgetsTest, TheLockCountsItsReservationDownInHoursOrDays)
{
    auto* lock = makeLock();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Past a day the form changes: 90000 is
    // 86400 + 3600, one day and one hour, and the day is put in the plural from two on.
    EXPECT_EQ(lock->FormatLeftTime(3725), "01:02:05");
    EXPECT_EQ(lock->FormatLeftTime(90000), "1 day 1 h");
    EXPECT_EQ(lock->FormatLeftTime(180000), "2 days 2 h");
    EXPECT_EQ(lock->FormatLeftTime(59), "00:00:59");
}

TEST_F(LobbyWidgetsTest, SetLockSaysWhetherTheGameIsLocked)
{
    Storage::GetInstance().setLoyaltyLevel(2);
    // The player has loyalty level 2, and -1 asks for no level. A loyalty demand of 3 locks only
    // while its end lies ahead, a demand of 2 is already met, and a level lock of 5 holds whatever
    // the end time.
    const struct {
        int level, loyalty;
        double endIn;
        bool locked;
    } cases[] = {{5, 0, -10, true}, {-1, 3, -10, false}, {-1, 3, 600, true}, {-1, 2, 600, false}, {1, 0, 600, false}};
    for (const auto& each : cases) {
        auto* lock = makeLock();
        EXPECT_EQ(lock->SetLock("Multiplayer1", each.level, each.loyalty, now() + each.endIn), each.locked)
            << each.level << ' ' << each.loyalty << ' ' << each.endIn;
        lock->destroyObject();
    }
}

TEST_F(LobbyWidgetsTest, AReservationEndsAtItsTimeOrWhenTheLoyaltyLevelIsReached)
{
    Storage::GetInstance().setLoyaltyLevel(2);
    auto* lock = makeLock();
    lock->SetLock("Multiplayer1", -1, 3, now() + 600);
    frames();
    EXPECT_TRUE(find("loyalty_locked"));
    // A little of the 600 seconds has already passed and the rest is rounded down, hence 09:59 and
    // not 10:00.
    EXPECT_EQ(text("loyalty_countdown"), "00:09:59");
    step(300);
    EXPECT_EQ(text("loyalty_countdown"), "00:04:59");

    // The event is enough to open the lock; the test does not touch the stored loyalty level
    // again.
    Events::instance().Raise(SocialUserLoyaltyLevelUpEvent{{"level_before", 2}, {"level_after", 3}});
    EXPECT_FALSE(find("loyalty_locked"));
    EXPECT_TRUE(find("loyalty_opened"));
    // 300 + 301 seconds pass the end of the 600-second reservation, and with it the opened mark
    // goes as well.
    step(301);
    EXPECT_FALSE(find("loyalty_opened"));
    EXPECT_FALSE(lock->IsLoyaltyLocked());
}

TEST_F(LobbyWidgetsTest, AReservationThatEndedOrHasNoEndLocksNothing)
{
    Storage::GetInstance().setLoyaltyLevel(2);
    // An end of 0 counts as no reservation, while -1 locks although it also lies before the
    // present.
    const struct {
        double endTime;
        bool locked;
    } cases[] = {{now() - 10, false}, {0, false}, {-1, true}};
    for (const auto& each : cases) {
        auto* lock = makeLock();
        // Shared with the handler by value, so the counter lives as long as the handler does.
        const auto unlocked = std::make_shared<int>(0);
        // Added before SetLock, so that a notice given during that call is counted too.
        lock->Unlocked.add(lock, [unlocked] { ++*unlocked; });
        lock->SetLock("Multiplayer1", -1, 3, each.endTime);
        step(0.1);
        EXPECT_EQ(lock->IsLoyaltyLocked(), each.locked) << each.endTime;
        EXPECT_EQ(bool(find("loyalty_locked")), each.locked) << each.endTime;
        EXPECT_EQ(bool(find("loyalty_lock_why")), each.locked) << "only a lock that shows takes the tile's taps";
        EXPECT_EQ(*unlocked, each.locked ? 0 : 1);
        lock->destroyObject();
        // Lets the destroyed lock leave the scene, or the next round's lookups by name could meet
        // it.
        frames();
    }
}

TEST_F(LobbyWidgetsTest, TheBubbleOpensTowardsTheMiddleOfThePage)
{
    QQuickItem* row = Template::fromSource("import QtQuick\nItem {}").instantiate(Scene::root());
    List<Lobby::LobbyButtonUI*> tiles;
    for (int i = 0; i < 8; ++i)
        tiles.push_back(Template::find("lobby_empty_cell").instantiate<Lobby::LobbyButtonUI>(row));
    // Opens the bubble of a lock placed in the given parent and tells which side grew. Exactly one
    // side may be wider than 1, so a bubble that opens both ways or not at all fails here.
    const auto sideOf = [&](QQuickItem* parent) {
        auto* lock = makeLock(parent);
        lock->SetLock("Multiplayer1", -1, 3, now() + 600);
        lock->onShowRibben();
        step(0.4);
        const bool isLeft = lock->m_LeftAnimator->width() > 1;
        EXPECT_NE(isLeft, lock->m_RightAnimator->width() > 1);
        const QString side = isLeft ? "left" : "right";
        // Nothing here closes the bubble, so one on the right has to fold away by itself within
        // this time.
        step(5);
        EXPECT_LT(lock->m_RightAnimator->width(), 1);
        lock->destroyObject();
        return side;
    };
    EXPECT_EQ(sideOf(tiles[7]->item()), "left");
    EXPECT_EQ(sideOf(tiles[6]->item()), "right");
    // The scene root is no tile and has no place in a row; the bubble then opens to the right.
    EXPECT_EQ(sideOf(Scene::root()), "right");
}

TEST_F(LobbyWidgetsTest, TheLoaderFillsOnConnectionEventsAndHidesWhenFull)
{
    auto* bar = qobject_cast<Slider*>(Template::find("lobby_loader").instantiate(Scene::root()));
    frames();
    Events::instance().Raise(ServerConnectionEvent());
    frames();
    // A single connection event fills half the bar. After a second one and the login it stands at
    // 100, not beyond, and hides.
    EXPECT_FLOAT_EQ(bar->value(), 50);
    Events::instance().Raise(ServerConnectionEvent());
    Events::instance().Raise(ServerLoginEvent());
    frames();
    EXPECT_FLOAT_EQ(bar->value(), 100);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(LobbyWidgetsTest, TheHappyHourStandsOnlyInsideItsWindow)
{
    // The Dict is a handle on the stored user data: it is const here, yet what is set through it
    // is what the widgets read.
    const Dict data = Storage::GetInstance().UserData();
    const auto at = [](int seconds) { return Time::utcNow().addSecs(seconds).toString("yyyy-MM-dd HH:mm:ss"); };
    // Returned as a reference that turns null when the overlay removes itself, which is how the
    // test tells whether it stayed.
    const auto overlay = [] { return Ref(Template::find("lobby_happy_hour").instantiate(Scene::root())); };

    data.set("happy_hours_start", at(-60));
    data.set("happy_hours_end", at(30));
    const Ref<QQuickItem> inside = overlay();
    // The first overlay survives this change and the removal below, so it must have read its
    // window when it was made.
    data.set("happy_hours_end", at(-10));
    const Ref<QQuickItem> after = overlay();
    data.remove("happy_hours_start");
    const Ref<QQuickItem> unnamed = overlay();
    frames(2);
    EXPECT_TRUE(inside);
    EXPECT_FALSE(after);
    EXPECT_FALSE(unnamed);
    // The window of the first overlay ended 30 seconds after it was set.
    step(31);
    EXPECT_FALSE(inside);
}

TEST_F(LobbyWidgetsTest, TheRewardMessageTellsItsCallbackOnlyWhenItsOwnCloseClosesIt)
{
    // One way to close the popup, and whether OnClose is expected to be called for it.
    struct Closing {
        const char* how;
        std::function<void(WheelBackToLobby&)> close;
        bool tells;
    };
    const QPointF beside(20, 20);
    const Closing closings[] = {
        {"its close button", [this](WheelBackToLobby&) { tap("popup_wheel_back_to_lobby/close"); }, true},
        {"its own close", [](WheelBackToLobby& popup) { popup.ClosePopup(); }, true},
        {"its confirm button", [this](WheelBackToLobby&) { tap("confirm"); }, false},
        {"the back key", [this](WheelBackToLobby&) { back(); }, false},
        {"a tap beside it",
         [&](WheelBackToLobby&) {
             // A point near the corner of the window, outside the popup; there is no item to name,
             // so the press and release are given by position.
             press(beside);
             release(beside);
         },
         false},
        {"the manager", [](WheelBackToLobby&) { PopupManager::GetInstance()->CloseAll(); }, false},
    };
    for (const Closing& closing : closings) {
        int told = 0;
        auto* popup = PopupManager::GetInstance()->AddPopup<WheelBackToLobby>("popup_wheel_back_to_lobby");
        // Captures a local by reference, which holds because the popup is gone before the round
        // ends.
        popup->OnClose = [&] { ++told; };
        popup->SetRewardMsg("You won 500 coins");
        step(0.6);
        EXPECT_EQ(text("reward_message"), "You won 500 coins");
        closing.close(*popup);
        waitGone("popup_wheel_back_to_lobby");
        EXPECT_EQ(told, closing.tells ? 1 : 0) << "closed by " << closing.how;
    }
}

TEST_F(LobbyWidgetsTest, TheWelcomesShowTheNewPlayersGiftsAndTheJackpotIsShared)
{
    const Dict data = Storage::GetInstance().UserData();
    data.set("init_coins", 2500);
    data.set("init_chips", 15);
    data.set("is_first_login_chips", true);
    PopupManager::GetInstance()->AddPopup("popup_welcome");
    wait("popup_welcome");
    EXPECT_EQ(text("welcome_amount"), "2500");
    tap("collect");
    waitGone("popup_welcome");

    PopupManager::GetInstance()->AddPopup("popup_welcome_chip");
    EXPECT_EQ(text("welcome_chip_amount"), "15");
    tap("collect");
    waitGone("popup_welcome_chip");
    // Collecting the chips clears the flag in the stored user data.
    EXPECT_FALSE(data["is_first_login_chips"].toBool());

    PopupManager::GetInstance()->AddPopup("popup_jackpot");
    step(0.6);
    EXPECT_EQ(text("jackpot_amount"), "0");
    tap("share");
    frames(2);
    // Asserted rather than expected, since front() on an empty list below would be undefined.
    ASSERT_EQ(DesktopLinkSharing::instance().posted().count(), 1);
    const LinkSharing::Link posted = DesktopLinkSharing::instance().posted().front();
    EXPECT_EQ(posted.title, "Come and check this wonderful game!");
    EXPECT_EQ(posted.url, Config::current().value("share.link").text());
}

TEST_F(LobbyWidgetsTest, TheLobbyTellsTheTemplateHowThePlayerSignedIn)
{
    // The counters are wired up in the source because the controller signals while it is being
    // built: they are read straight after instantiate, with no frame between.
    QQuickItem* made = Template::fromSource(R"(
        import QtQuick
        import Vantry
        Item {
            id: root
            property int guests: 0
            property int googles: 0
            LobbyUIController { onGuestLogin: root.guests++; onGoogleLogin: root.googles++ }
        })")
                           .instantiate(Scene::root());
    EXPECT_EQ(made->property("guests").toInt(), 1);
    EXPECT_EQ(made->property("googles").toInt(), 0);
}

TEST_F(LobbyWidgetsTest, TheSlideSwitchGlidesToTheOtherEndAndATapMidwayFinishesTheGlideFirst)
{
    QQuickItem* made = Template::fromSource(R"(
        import QtQuick
        import Vantry
        Tappable { width: 300; height: 120; SlideButton {} GameSlider { anchors.fill: parent } })")
                           .instantiate(Scene::root());
    auto& button = *Scene::require<SlideButton>(made);
    auto& slider = *Scene::findInChildren<Slider>(made);
    qobject_cast<Button*>(made)->onClick();
    step(0.2);
    EXPECT_GT(slider.value(), 0);
    EXPECT_LT(slider.value(), 1);
    // Called midway, it first completes the glide to 1 and then starts back from there, so the
    // slider comes to rest at 0.
    button.OnSlideOrClick();
    step(0.5);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    // SetState does not glide: the value is checked without a step in between.
    button.SetState(true);
    EXPECT_FLOAT_EQ(slider.value(), 1);
}

} // namespace
