// One path of a ball tray, and the records that a template describes it with. All points are scene positions.
#pragma once

#include "engine/scene/Wiring.h"

/// The ball that finds a path's counter at `index` flies `perSpeed` times as fast.
class SpeedModifier : public QObject {
    Q_OBJECT
public:
    WIRED(int, index) = 0;
    WIRED(float, perSpeed) = 1;
};

/// Both ends are included.
class RangeToSkip : public QObject {
    Q_OBJECT
public:
    WIRED(int, m_From) = 0;
    WIRED(int, m_To) = 0;
};

/// An aid for laying out a path's points. Each of its three orders is carried out once, in the next frame.
class Aligner : public QObject {
    Q_OBJECT
public:
    /// Moves the points from `effectFromIndex` on by `offset`.
    WIRED(bool, offsetNow) = false;
    WIRED(bool, reverseDirection) = false;
    /// Lines the points from `effectFromIndex` on (with `reverse`, down) up behind point `initIndex`, a `step` apart.
    WIRED(bool, alignNow) = false;

    WIRED(bool, reverse) = false;
    WIRED(int, initIndex) = -1;
    WIRED(int, effectFromIndex) = 0;
    WIRED(Vec2, step);
    WIRED(Vec2, offset);
    /// Leaves the path out of the outline.
    WIRED(bool, hide) = false;

    void apply(List<Vec2>& points, bool mayReverseDirection);
};

class BallPath : public QObject {
    Q_OBJECT
public:
    enum eBallAnimType {
        /// Along the stops: the first ball to the far end, and each later one a stop less.
        RAIL,
        /// From the first stop, through the pin points, to the next free stop.
        TO_CHECKPOINT,
        /// The ball stands on the next free stop.
        POINT,
    };
    Q_ENUM(eBallAnimType)

    WIRED(eBallAnimType, animType) = RAIL;
    WIRED(List<Vec2>, pinPoints);
    WIRED(List<SpeedModifier*>, speedModifier);
    WIRED_OPTIONAL(Aligner*, aligner);

    virtual const List<Vec2>& stops() = 0;
    virtual const List<Vec2>& authoringPoints() const = 0;
    virtual void runAligner() = 0;
    virtual bool isSkipped() const { return false; }
    /// The flight of the ball that has `ballsBefore` ahead of it. Throws when the path has no stop left for it.
    List<Vec2> flightOf(int ballsBefore);

    /// How often a rail was chosen, and how often its turn came.
    int currentAmount = 0;
    int m_CurrentCounter = 0;
};

/// A path whose stops are scene objects, and which may be passed over.
class CheckPoint : public BallPath {
    Q_OBJECT
public:
    WIRED(List<QQuickItem*>, positionsGO);
    /// Only for authoring: no ball flies through them.
    WIRED(List<Vec2>, positionsPoints);
    WIRED(bool, limitByAmount) = false;
    WIRED(int, amountLimit) = 0;
    WIRED(bool, m_LimitByRange) = false;
    WIRED(List<RangeToSkip*>, m_RangesToSkip);

    /// Where the objects were when first asked for.
    const List<Vec2>& stops() override;
    const List<Vec2>& authoringPoints() const override { return positionsPoints; }
    void runAligner() override { aligner->apply(positionsPoints, true); }
    bool isSkipped() const override;

private:
    List<Vec2> m_stops;
};

/// A path whose stops are stored points, which its aligner changes.
class StoredCheckPoint : public BallPath {
    Q_OBJECT
public:
    WIRED(List<Vec2>, positions);

    const List<Vec2>& stops() override { return positions; }
    const List<Vec2>& authoringPoints() const override { return positions; }
    void runAligner() override { aligner->apply(positions, false); }
};
