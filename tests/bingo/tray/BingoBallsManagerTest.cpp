/*
 * Flies balls through BingoBallsManager in simulated time and checks when and where they arrive.
 * The fixture builds a scene with a ball pool, one main path, two extra ball paths and the tray,
 * then starts the tray with a FakeMachine. Spins, wins and number changes reach the tray as
 * events, while extra balls are handed to an IBallMoveLogic. Each arrival is noted in `arrived`,
 * which arrivalsIn empties after moving time on, so every check covers the span since the last
 * one.
 */
#include "bingo/tray/BingoBallsManager.h"
#include "bingo/balls/BingoBall.h"
#include "bingo/machine/Paytable.h"
#include "bingo/tray/BallMove.h"
#include "bingo/tray/BallPaths.h"
#include "core/events/MachineEvents.h"
#include "core/scene/ObjectPool.h"
#include "engine/audio/Mixer.h"
#include "progression/tutorial/TutorialKinds.h"
#include "progression/tutorial/TutorialManager.h"
#include "tests/bingo/FakeMachine.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Sounds.h"

namespace {

using namespace BallMove;

/// Balls fly for a second, half a second apart, and there are three extra balls. Those of a spin land on the line y = 0
/// at x = 500, 400, ...; the extra ones at x = 300 and 200, in turn at y = 100 and y = 200.
class BingoBallsManagerTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        show("GameSound {}");
        const Template ball = Template::fromSource(R"(import QtQuick; import Vantry
            Item { BingoBall {} Item { objectName: "Ball Background"; Label {} } })",
                                                   "TrayBingoBall");
        ball.instantiate(nullptr)->setObjectName("UI Bingo Ball");
        // A rail has stops 100 apart from x = 0, so six stops end at 500 and four at 300.
        QQuickItem* object = show(R"(Item {
            visible: false
            function rail(y, stops) { return Array.from({length: stops}, (_, i) => Qt.vector2d(100 * i, y)) }
            ObjectPool { m_DefaultBufferAmount: 2 }
            ObjectCheckPoints { m_CheckPoints: [main]; m_EBCheckPoints: [low, high] }
            BingoBallsManager {
                ballParent: slots; freeExtraBallSound: "free"
                m_FreeBallTemplate: Component { Item { Item { objectName: "marker" } } }
            }
            StoredCheckPoint { id: main; positions: rail(0, 6) }
            StoredCheckPoint { id: low; positions: rail(100, 4) }
            StoredCheckPoint { id: high; positions: rail(200, 4) }
            Item { id: slots; Item { Item { objectName: "socket" } } Item {} }
        })");
        // The pool gets its template while the object is still inactive, so that it is there when
        // activation comes.
        Scene::require<ObjectPool>(object)->m_Templates = {ball};
        Scene::setActive(object, true);

        machine = Scene::add<FakeMachine>(object);
        tray = BingoBallsManager::GetInstance();
        tray->Init(machine.get(), {.ballSpeed = 10, .ballDelay = 0.5f}, 3);
        events.watch<GPLastBallArrivedEvent, GPPenddingEBEvent>();
        // The ball is described at the moment it arrives, since it may move or be reused
        // afterwards.
        Events::instance().AddListener<GPBallArrivedEvent>(tray, [this](const GPBallArrivedEvent& event) {
            arrived.append(describe(*event.param["bingoBall"].as<Ref<BingoBall>>()));
        });
    }

    /// "12@500,0", with a star for a free ball.
    static QString describe(const BingoBall& ball)
    {
        const QPoint place = ball.transform().position().toPoint();
        return QString("%1%2@%3,%4").arg(ball.getNumber()).arg(ball.getFree() ? "*" : "").arg(place.x()).arg(place.y());
    }
    // The free ball is given by an index from 0, so 1 marks the second number of the spin.
    static void spin(const List<int>& numbers, bool hasExtraBalls = false)
    {
        Events::instance().Raise(
            ServerSpinEvent{{"numbers", Value::record(numbers)}, {"free", 1}, {"isExtraBallPendding", hasExtraBalls}});
    }
    // Here the free ball is counted from 1: FreeBallIndex 2 is the second extra ball.
    static void extraBall(IBallMoveLogic& logic, int number)
    {
        logic.MoveBall(ServerEBEvent{{"number", number}, {"FreeBallIndex", 2}, {"isExtraBallPendding", true}});
    }
    // Raises a card win whose paytable asks for a pause of this many seconds.
    static void win(float pause)
    {
        const auto paytable = std::make_shared<Paytable>("1");
        paytable->interuptDuration = pause;
        Events::instance().Raise(GPCardWinEvent{{"paytable", Value::record(paytable)}});
    }
    QString arrivalsIn(double seconds)
    {
        step(seconds);
        // Taking the list and emptying it in one go keeps later calls from reporting the same
        // arrivals again.
        return std::exchange(arrived, {}).join(' ');
    }

    Ref<BingoBallsManager> tray;
    Ref<FakeMachine> machine;
    EventRecorder events;
    QStringList arrived;
    // The logic without special handling, for extra balls that fly to the tray.
    std::unique_ptr<IBallMoveLogic> plain = BallMoveLogicFactory::GetLogicByEnum(eBallMoveLogic::None);
};

TEST_F(BingoBallsManagerTest, ASpinsBallsLeaveInTurnAndTheNextSpinStartsAfresh)
{
    spin({11, 12, 13});
    EXPECT_EQ(arrivalsIn(0.7), "");
    // Balls leave at 0, 0.5 and 1 second and fly for one second. At 0.7 two have left and none has
    // landed; at 1.7 two have landed.
    EXPECT_EQ(tray->getBallSpawnCount(), 2);
    EXPECT_EQ(arrivalsIn(1), "11@500,0 12*@400,0");

    // Ball 13 is still on its way.
    spin({21});
    // Ball 13 is dropped without an arrival, and the new spin fills the path from its far end
    // again.
    EXPECT_EQ(arrivalsIn(3), "21@500,0");
    // There is one such event for both spins, as the interrupted one never got to its last ball.
    EXPECT_EQ(events.take(), "GPLastBallArrivedEvent");
    EXPECT_EQ(tray->getBallSpawnCount(), 1);

    Events::instance().Raise(ServerChangeNumberEvent());
    EXPECT_EQ(tray->findInChildren<BingoBall>(), nullptr);
}

TEST_F(BingoBallsManagerTest, BallsInSlotsHideTheirNeighboursUntilTheyLeave)
{
    // In this mode each ball goes into the child of the parent that has its index, so ball 12 sits
    // in the second slot.
    tray->spawnType = BingoBallsManager::CHILDREN;
    tray->hideSibilingsOnStart = true;
    spin({11, 12});
    step(2);
    EXPECT_EQ(Scene::findInChildren<BingoBall>(Scene::children(tray->parent)[1])->getNumber(), 12);
    // The socket shares the first slot with ball 11 and cannot be found while hidden; clearing the
    // tray brings it back.
    EXPECT_EQ(Scene::findByName("socket"), nullptr);
    Events::instance().Raise(ServerChangeNumberEvent());
    EXPECT_NE(Scene::findByName("socket"), nullptr);
}

TEST_F(BingoBallsManagerTest, AWinPausesTheBallsUnlessThePlayerHurries)
{
    spin({11});
    step(0.5);
    win(2);
    // Half of the flight is left when the two second pause begins, so the ball lands after about
    // 2.5 seconds: not by 2.3, but by 2.7.
    EXPECT_EQ(arrivalsIn(2.3), "");
    EXPECT_EQ(arrivalsIn(0.4), "11@500,0");

    spin({21});
    step(0.2);
    // After the stop, neither the win nor a direct pause holds the ball. It even lands within 0.7
    // seconds of leaving, sooner than its usual second.
    Events::instance().Raise(GBStop());
    win(2);
    tray->pause();
    EXPECT_EQ(arrivalsIn(0.5), "21@500,0");

    // With isAuto set, a win pauses the balls again. An extra ball sent meanwhile waits too: 2
    // seconds of pause and 1 of flight put it between 2.8 and 3.2.
    machine->isAuto = true;
    win(2);
    extraBall(*plain, 31);
    EXPECT_EQ(arrivalsIn(2.8), "");
    EXPECT_EQ(arrivalsIn(0.4), "31@400,0");
}

TEST_F(BingoBallsManagerTest, ExtraBallsTakeTheirOwnPathsAndTheFreeOneIsAnnounced)
{
    machine->sound = clipLasting(0.5);
    spin({11}, true);
    // The result is dropped on purpose; the call clears the spin's own ball from `arrived`.
    arrivalsIn(1.2);
    EXPECT_EQ(events.count<GPPenddingEBEvent>(), 1);
    EXPECT_EQ(Mixer::instance().playingCount(), 0);

    extraBall(*plain, 31);
    EXPECT_EQ(arrivalsIn(1.2), "31@300,100");
    // Once the first extra ball is down, the marker stands where the second, free one will land,
    // and a sound is playing.
    EXPECT_EQ(Transform(Scene::findByName("marker")).position(), Vec2(300, 200));
    EXPECT_EQ(Mixer::instance().playingCount(), 1);

    extraBall(*plain, 32);
    EXPECT_EQ(arrivalsIn(1.2), "32*@300,200");
    // The marker goes when the free ball has taken its place.
    EXPECT_EQ(Scene::findByName("marker"), nullptr);
}

TEST_F(BingoBallsManagerTest, TheLastExtraBallMayAppearOutsideTheTray)
{
    const auto unseen = BallMoveLogicFactory::GetLogicByEnum(eBallMoveLogic::LastBallUnseen);
    const BingoBall& showcase = BingoBallsManager::showcaseBall();
    spin({11}, true);
    step(1.2);
    // No time passes between these balls or after them, so the arrival of the last one has to be
    // reported at once.
    for (const int number : {31, 32, 33})
        extraBall(*unseen, number);
    EXPECT_EQ(arrived.back(), describe(showcase));
    EXPECT_EQ(showcase.getNumber(), 33);

    spin({11}, true);
    arrivalsIn(1.2);
    // Of the three missed balls, the first two go into the tray and the last one becomes the
    // showcase ball.
    unseen->showMissedEB({41, 42, 43});
    EXPECT_EQ(arrivalsIn(0.6), "") << "missed balls arrive unheard";
    EXPECT_TRUE(showcase.isMissed && showcase.getNumber() == 43);
    const List<BingoBall*> inTray = Scene::findAllInChildren<BingoBall>(tray->item());
    // These are ball 11 of the spin and the missed balls 41 and 42.
    EXPECT_EQ(inTray.count(), 3);
    // The ball is in place after 0.6 seconds, less than a normal flight takes.
    EXPECT_EQ(describe(*inTray.back()), "42@300,200");
}

TEST_F(BingoBallsManagerTest, InTheTutorialTheBallsFlyOnToTheirCells)
{
    // With this step current, a ball that reaches the tray is announced by
    // TutorialBallWillMoveEvent and can be sent on to a cell.
    TutorialManager::GetInstance().CurrentStep = std::make_shared<Tutorial::GameSpin>(Dict{{"step_id", 1},
                                                                                           {"step_desc", "spin"},
                                                                                           {"trigger_level", 1},
                                                                                           {"trigger_scenes", "game"},
                                                                                           {"step_type", "guide"},
                                                                                           {"is_save_server", "0"}});
    QQuickItem* cell = Scene::findChild(show("Item { Item { Item { objectName: 'cell'; x: 90; y: 70 } } }"), "cell");
    Ref<BingoBall> flying;
    // The listener stands in for the tutorial: it sends each announced ball to the cell and
    // remembers the latest one.
    Events::instance().AddListener<TutorialBallWillMoveEvent>(tray, [&](const TutorialBallWillMoveEvent& event) {
        flying = event.param["bingoBall"].as<Ref<BingoBall>>();
        tray->FlyBall(flying, cell);
    });
    events.watch<TutorialBallWillMoveEvent, TutorialBallArrivedEvent>();

    spin({11, 12});
    step(2.25);
    EXPECT_EQ(events.take(), "TutorialBallWillMoveEvent");
    // The ball is already at the cell, but its arrival has not been announced yet.
    EXPECT_EQ(flying->transform().position().toPoint(), Transform(cell).position().toPoint());
    step(2);
    // The second ball is announced after the first has arrived at its cell, and the last ball
    // event waits for the second.
    EXPECT_EQ(events.take(),
              "TutorialBallArrivedEvent TutorialBallWillMoveEvent TutorialBallArrivedEvent GPLastBallArrivedEvent");
    // By now `flying` is the second ball. It is put away after its flight, with its opacity back
    // at 1 for its next use.
    EXPECT_FALSE(flying->isActive());
    EXPECT_EQ(flying->item()->opacity(), 1);
}

} // namespace
