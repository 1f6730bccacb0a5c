/*
 * Builds small scenes of ball paths and checks which stops BallPaths deals out, and in what order.
 * Each GetPath call returns the points of one flight and uses up a stop, so results depend on the
 * calls before it until resetPath starts afresh. Stops made by the fixture carry their path and
 * index in their coordinates, which lets a whole sequence of flights be compared as one short
 * text.
 */
#include "bingo/tray/BallPaths.h"
#include "tests/support/Fixtures.h"

namespace {

class BallPathsTest : public StageTest {
protected:
    /// Path p of `paths` has five stops, at x = 0 to 4 and y = p. Each text is further properties of its path.
    BallPaths& make(const QString& type, const QStringList& paths)
    {
        QStringList declared;
        for (const QString& path : paths)
            declared.append("CheckPoint { " + path + " }");
        QQuickItem* holder = show(QString("Item { property list<QtObject> all: [%2]\n"
                                          "ObjectCheckPoints { pathType: ObjectCheckPoints.%1\n"
                                          "m_CheckPoints: Array.from(all) } }")
                                      .arg(type, declared.join(','))
                                      .toUtf8());
        BallPaths& made = *Scene::require<ObjectCheckPoints>(holder);
        for (int y = 0; y < paths.count(); ++y) {
            for (int x = 0; x < 5; ++x) {
                // Stops are added once the scene exists, as the declared paths hold none.
                QQuickItem* stop = show("Item {}");
                Transform(stop).setPosition(Vec2(float(x), float(y)));
                qobject_cast<CheckPoint*>(made.m_CheckPoints[y])->positionsGO.push_back(stop);
            }
        }
        return made;
    }

    /// Where the next balls land, as path and stop: "a4 b4".
    static QString landings(BallPaths& paths, int balls)
    {
        QStringList all;
        while (balls-- > 0) {
            // A flight ends where its ball lands, so (3, 1) reads as "b3".
            const QPoint end = paths.GetPath().back().toPoint();
            all.append(QChar('a' + end.y()) + QString::number(end.x()));
        }
        return all.join(' ');
    }
};

TEST_F(BallPathsTest, DealsTheBallsOutOverThePaths)
{
    // Such a path fills from its near end, stops 1 to 4, where the default starts at stop 4 and
    // works back.
    const QString direct = "animType: CheckPoint.TO_CHECKPOINT";
    // A limit of 0 makes a path full from the start. The zigzag passes over it, but if every path
    // is full the limits no longer count.
    const QString full = "limitByAmount: true; amountLimit: 0";
    // The path takes one ball, sits out its next two turns and then goes on: b4, three balls on
    // path a, b3.
    const QString resting = "m_LimitByRange: true; m_RangesToSkip: [r]; "
                            "property var r: RangeToSkip { m_From: 1; m_To: 2 }";
    // By default stop 0 is the start of a flight and no landing place. When the last path of a
    // series is full, its final stop is given again, hence the second b1.
    const struct {
        QString type;
        QStringList paths;
        QString landings;
    } cases[] = {
        {"SERIES", {"", ""}, "a4 a3 a2 a1 b4 b3 b2 b1 b1"},
        {"ZIGZAG", {"", "", ""}, "a4 b4 c4 a3 b3"},
        {"SERIES", {"limitByAmount: true; amountLimit: 1", ""}, "a4 a3 b4"},
        {"ZIGZAG", {"", resting}, "a4 b4 a3 a2 a1 b3"},
        {"ZIGZAG", {"", full, ""}, "a4 c4 a3 c3"},
        {"ZIGZAG", {full, full}, "a4 b4 a3 b3"},
        {"SERIES", {direct, direct}, "a1 a2 a3 a4 b1"},
        {"ZIGZAG", {direct, direct}, "a1 b1 a2 b2"},
        {"ZIGZAG", {"animType: CheckPoint.POINT", ""}, "a0 a1 a2"},
    };
    for (const auto& each : cases) {
        BallPaths& paths = make(each.type, each.paths);
        const int balls = int(each.landings.count(' ')) + 1;
        EXPECT_EQ(landings(paths, balls), each.landings);
        // A reset has to restore the counts, limits and skipped turns as well, or the second round
        // would differ.
        paths.resetPath();
        EXPECT_EQ(landings(paths, balls), each.landings) << "after a reset";
    }
}

TEST_F(BallPathsTest, AFlightPassesItsPinsAndNeedsAFreeStop)
{
    BallPaths& paths = make("SERIES", {"animType: CheckPoint.TO_CHECKPOINT; "
                                       "pinPoints: [Qt.vector2d(7, 7), Qt.vector2d(8, 8)]; speedModifier: [s]; "
                                       "property var s: SpeedModifier { index: 2; perSpeed: 3 }"});
    // The flight starts at stop 0, passes both pins in order and lands on stop 1.
    EXPECT_EQ(paths.GetPath(), (List<Vec2>{{0, 0}, {7, 7}, {8, 8}, {1, 0}}));
    EXPECT_EQ(paths.GetCurrentSpeedModifier(), nullptr);
    // The modifier has index 2 and takes effect with the second ball.
    paths.GetPath();
    ASSERT_NE(paths.GetCurrentSpeedModifier(), nullptr);
    // With the counter at 4, all five stops are behind, so no flight is left to give.
    paths.SetAllPathCountor(4);
    EXPECT_THROW(paths.GetPath(), Error);
}

TEST_F(BallPathsTest, AZigzagLooksAheadAtTheNextPath)
{
    BallPaths& paths = make("ZIGZAG", {"", ""});
    paths.GetPath();
    // Path a has had its first ball, so path b is due at its stop 0, and then path a again at stop
    // 1.
    EXPECT_EQ(paths.GetCurrentBallPosition(), Vec2(0, 1));
    EXPECT_EQ(paths.GetNextBallPosition(), Vec2(1, 0));
    EXPECT_EQ(paths.GetPreviousBallPosition(), Vec2(0, 0));
    paths.SelectPath(0);
    paths.SelectPath(2);
    EXPECT_EQ(paths.GetBallPosition(3), Vec2(3, 1));
    // Path a has taken one ball; index 2, past the last path, counts 0.
    EXPECT_EQ(std::pair(paths.GetPathCounter(0), paths.GetPathCounter(2)), std::pair(1, 0));
}

TEST_F(BallPathsTest, AnAlignerMovesStoredPointsOnce)
{
    BallPaths& paths = *Scene::require<CheckPoints>(show(R"(Item {
        CheckPoints { m_CheckPoints: [path] }
        StoredCheckPoint {
            id: path
            positions: [Qt.vector2d(5, 5), Qt.vector2d(0, 0), Qt.vector2d(0, 0)]
            aligner: Aligner { initIndex: 0; effectFromIndex: 1; step: Qt.vector2d(10, 0); offset: Qt.vector2d(0, 1) }
        }
    })"));
    Aligner& aligner = *paths.m_CheckPoints.front()->aligner;
    const auto flightAfter = [&](bool& order) {
        order = true;
        // The flag is an order that the aligner carries out in a later frame, so frames must run
        // before the path is read.
        frames(2);
        paths.resetPath();
        return paths.GetPath();
    };
    // Point i is placed i steps from the initial point: 5, 15, 25.
    EXPECT_EQ(flightAfter(aligner.alignNow), (List<Vec2>{{5, 5}, {15, 5}, {25, 5}}));
    // Two frames have passed but y rose by 1, not 2: the order is carried out once. Point 0 lies
    // before effectFromIndex and stays.
    EXPECT_EQ(flightAfter(aligner.offsetNow), (List<Vec2>{{5, 5}, {15, 6}, {25, 6}}));
    aligner.reverse = true;
    aligner.initIndex = 2;
    // In reverse the steps count back from point 2, which stays at 25: point 1 gets 35 and point 0
    // gets 45.
    EXPECT_EQ(flightAfter(aligner.alignNow), (List<Vec2>{{45, 6}, {35, 6}, {25, 6}}));

    EXPECT_EQ(paths.outline().count(), 3);
    aligner.hide = true;
    EXPECT_TRUE(paths.outline().empty());
}

} // namespace
