/*
 * Drives single room widgets from small QML scenes and checks what they show and which events they
 * raise. A test builds its widget with make, names the events it cares about with note, then calls
 * the widget or taps it and compares the log in events with the expected words. Since many changes
 * are animated, time is stepped before a position, scale or text is read.
 */
#include "bingo/balls/BingoBall.h"
#include "core/events/MachineEvents.h"
#include "core/events/RoomEvents.h"
#include "rooms/balls/MultiplayerBallsView.h"
#include "rooms/blackout/PowerupBar.h"
#include "rooms/blackout/purchase/BlackoutBuyView.h"
#include "rooms/cards/CardTile.h"
#include "rooms/players/AvatarAssetConfig.h"
#include "tests/support/Fixtures.h"

namespace {

class RoomWidgets : public StageTest, public Tracked {
protected:
    // The widget belongs to the scene that show builds, so the reference is good only while that
    // scene stands.
    template <class T> T& make(const QByteArray& qml) { return *Ref(Scene::findInChildren<T>(show(qml))); }
    template <class Event> void note(const QString& name, const QString& key = {})
    {
        // Name and key are captured by value because the arguments are often temporaries that are
        // gone when the event arrives.
        Events::instance().AddListener<Event>(
            this, [=, this](const Event& event) { events.append(name + event.param.get(key).text()); });
    }

    QStringList events;
};

TEST_F(RoomWidgets, TheStripKeepsSixBallsAndReportsThoseThatPass)
{
    auto& strip = make<MultiplayerBallsView>("BallStrip {}");
    note<BallPassed>("passed ", "number");
    note<BallHandHelp>("help ", "number");
    // A ball is reported as passed when the next one follows, and help comes one ball later: 31
    // pushes 16 past and brings the help for 1.
    for (int ball : {1, 16, 31})
        strip.SpinBall(ball, true);
    EXPECT_EQ(events.join(", "), "passed 1, passed 16, help 1");

    // These make seven balls in all, so the first, 1, drops out and the other six are listed
    // newest first.
    for (int ball : {46, 61, 2, 17})
        strip.SpinBall(ball, true);
    step(1);
    EXPECT_EQ(text("balls").simplified(), "I 17 B 2 O 61 G 46 N 31 I 16");

    strip.ReSet();
    events.clear();
    // Restoring a list shows its last five, newest first, and must not report balls as if they had
    // just passed.
    strip.ShowLast({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(text("balls").simplified(), "B 7 B 6 B 5 B 4 B 3");
    EXPECT_TRUE(events.empty());
}

TEST_F(RoomWidgets, ABallFliesFasterWhenSpedUpAndSilentlyWhenMissed)
{
    auto& ball = make<BingoBall>("StripBingoBall {}");
    note<GPBallMoveEvent>("moves");
    note<GPBallArrivedEvent>("arrives");
    const List<Vec2> path{{0, 0}, {300, 0}, {300, 300}};
    ball.move(5, path, 0, false, false, false, {}, false);
    // One second brings the ball to the corner, halfway along its 600 units. The second half would
    // take about as long again, so arriving within 0.6 s proves the higher speed.
    step(1);
    EXPECT_LT(ball.transform().position().distanceToPoint(path[1]), 15);
    ball.SpeedUp();
    step(0.6);
    EXPECT_EQ(events.join(' '), "moves arrives");

    ball.SetMissed(true);
    ball.move(10, path, 0, true, false, false, {}, false);
    step(1.2);
    EXPECT_EQ(events.size(), 2);
}

TEST_F(RoomWidgets, ABallThatIsSpedUpStillWaitsForItsTurn)
{
    auto& ball = make<BingoBall>("StripBingoBall {}");
    note<GPBallMoveEvent>("moves");
    note<GPBallArrivedEvent>("arrives");
    // The wait of 2 is shortened by the speed-up but not skipped: nothing has happened after 0.9
    // s, yet the ball has left and arrived by 1.6 s.
    ball.move(10, {{0, 0}, {300, 0}}, 2, false, false, false, {}, false);
    ball.SpeedUp();
    step(0.9);
    EXPECT_TRUE(events.empty());
    step(0.7);
    EXPECT_EQ(events.join(' '), "moves arrives");
}

TEST_F(RoomWidgets, ACellTakesOneDaubOnceItsNumberIsDrawn)
{
    auto& tile = make<CardTile>(R"(CardCell { id: cell; width: 200; height: 200
        CardTile { m_Mask: cell.mark; m_Number: cell.number; m_Animator: cell.animator; m_Image: cell.backing } })");
    note<UIClickGrid>("daub ", "index");
    tile.Init(42, "card", 7);
    tap("cell");
    tile.SetSpined();
    // The cell has the number 42, so offering it the free mark must not mark it.
    tile.SetFree(Sprite("marks/free"), {});
    EXPECT_FALSE(find("mark"));

    tap("cell");
    tap("cell");
    EXPECT_EQ(events, QStringList{"daub 7"});
    EXPECT_TRUE(find("mark"));
    // Number 0 makes an empty cell, and a reused tile must also lose its old mark.
    tile.Init(0, {}, 7);
    EXPECT_FALSE(find("mark"));
    EXPECT_EQ(text("cell"), "");
}

TEST_F(RoomWidgets, TheEnergyBarShowsWholePointsWithinItsLimits)
{
    auto& bar = make<PowerupBar>("PowerupTray {}");
    bar.ReSet();
    // A point is a quarter of the energy and fractions are dropped: 0.74 is 2.96 points and shows
    // 2. Values beyond the ends stop at 4 and 0.
    for (const auto& [energy, points] : {std::pair{0.24, 0}, {0.74, 2}, {9.0, 4}, {0.25, 1}, {-3.0, 0}}) {
        bar.SetValue(energy);
        step(0.5);
        for (int point = 0; point < 4; ++point)
            EXPECT_EQ(find("charge#" + QString::number(point))->scale(), point < points ? 1 : 0) << energy;
    }
}

TEST_F(RoomWidgets, RobotPortraitsRepeatOnlyWhenAllAreUsed)
{
    auto& avatars = make<AvatarAssetConfig>(
        R"(Item { AvatarAssetConfig { m_AvatarSprite: [1, 2, 3].map(face => "avatars/face_" + face) } })");
    QStringList faces;
    for (int robot = 0; robot < 3; ++robot)
        avatars.GetRandomAvatar(avatars, [&](const Sprite& face) { faces.append(face.id()); });
    // Five faces from a stock of three must repeat. The word logged here proves that the callback
    // ran, as the check inside it would otherwise pass unnoticed.
    avatars.GetRandomAvatar(avatars, 5, [&](const List<Sprite>& more) {
        EXPECT_EQ(more.count(), 5);
        events.append("five");
    });
    frames(10);
    EXPECT_EQ(faces.size(), 3);
    EXPECT_EQ(faces.removeDuplicates(), 0);
    EXPECT_EQ(events.size(), 1);
}

TEST_F(RoomWidgets, APriceButtonOffersItsGroupOnceItHasOne)
{
    auto& button = make<BlackoutBuyCardButton>(R"(Button { objectName: "buy"; width: 400; height: 200
        BlackoutBuyCardButton { m_Price: price; m_Win: win; m_ImageCoin: coin; m_ImageChip: chip; m_FreeCardIcon: free; m_FreeCardText: free }
        Label { id: price } Label { id: win } Label { id: free }
        Label { id: coin; text: "coins" } Label { id: chip; text: "chips" } })");
    note<UIClickBuyCard>("level ", "priceLevel");
    tap("buy");
    CardPrice price(2, 1, CardPrice::CurrencyType::chip, 1500);
    price.Award = 4500;
    button.Init(price);
    tap("buy");
    EXPECT_EQ(events, QStringList{"level 2"});
    EXPECT_EQ(text("buy"), "1,500 4,500 chips");
    // The free state replaces the price and hides the currency, but the win stays.
    button.InitFreeStates(2);
    EXPECT_EQ(text("buy"), "FREE 4,500 X2");
}

TEST_F(RoomWidgets, TheHistoryKeepsFiveRoundsAndCollectsAWinOnce)
{
    show("Item { anchors.fill: parent; GameSound {} PopupLayers {} }");
    auto& view = make<BlackoutBuyView>(R"(Column {
        id: list
        BlackoutBuyView { winMessageTemplate: win; notWinMessageTemplate: plain; waitResultTemplate: plain; m_MessageParent: list }
        Component { id: plain; Label { id: age; MessageUI { m_Timer: age } } }
        Component { id: win; Row {
            WinMessageUI { m_Timer: since; m_Reward: reward; m_CollectBtn: collect; m_CollectedObj: done }
            Label { id: since } Label { id: reward } Label { id: done; text: "done" }
            Button { id: collect; objectName: "collect"; width: 200; height: 200 } } }
        objectName: "history" })");
    const auto round = [](const QString& id, int secondsAgo, qint64 award = 0) {
        return RoundVO{id, Time::utcNow().addSecs(-secondsAgo).toString(Qt::ISODate), false, 1, award};
    };
    // The first five are kept in the order given, not sorted by age, so f is left out although it
    // is the newest. 30 s counts as 1 min, exactly 24 h is still told in hours, and 36 h becomes 1
    // d.
    view.ShowHistory(
        {round("a", 30), round("b", 600), round("c", 86400), round("d", 129600), round("e", 7300), round("f", 1)});
    EXPECT_EQ(text("history"), "1 min ago 10 min ago 24 h ago 1 d ago 2 h ago");

    note<UICollectReward>("collect ", "collectID");
    // The new round comes first and a goes, while b to e stay.
    view.UpdateHistory(round("g", 120, 1500), false);
    tap("collect");
    EXPECT_EQ(events, QStringList{"collect g"});
    // An answer for another round must leave this button in place.
    Events::instance().Raise(ServerCollectReward{{"result", true}, {"collectID", "a"}});
    EXPECT_TRUE(find("collect"));
    Events::instance().Raise(ServerCollectReward{{"result", true}, {"collectID", "g"}});
    EXPECT_EQ(text("history"), "2 min ago 1,500 done 10 min ago 24 h ago 1 d ago 2 h ago");
}

} // namespace
