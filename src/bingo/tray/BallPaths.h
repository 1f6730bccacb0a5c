// The components that deal a tray's balls out over its paths.
#pragma once

#include "bingo/tray/BallPath.h"
#include "engine/scene/Behaviour.h"

#include <QColor>

class BallPaths : public Behaviour {
    Q_OBJECT
public:
    enum ePathType {
        /// Each ball takes the next path.
        ZIGZAG,
        /// A path is filled before the next is begun.
        SERIES,
    };
    Q_ENUM(ePathType)

    /// One circle of the outline.
    struct Mark {
        Vec2 position;
        float radius;
        QColor color;
    };

    WIRED_AS(ePathType, PathType, pathType) = ZIGZAG;
    WIRED(List<BallPath*>, m_CheckPoints);
    WIRED(float, radius) = 0.1f;

    /// Empties the paths for a new spin.
    virtual void resetPath();
    /// The next ball's flight, which it counts as taken.
    List<Vec2> GetPath();
    /// For the ball that `GetPath` has just answered for; null when it flies at the usual speed.
    const SpeedModifier* GetCurrentSpeedModifier() const;

    Vec2 GetCurrentBallPosition() const;
    // In a zigzag, these three look at the path after the current one.
    Vec2 GetNextBallPosition() const;
    Vec2 GetPreviousBallPosition() const;
    virtual Vec2 GetBallPosition(int index) const;

    void SelectPath(int index);
    int GetPathCounter(int index) const { return m_PathCounter.hasIndex(index) ? m_PathCounter[index] : 0; }
    void SetAllPathCountor(int count) { std::ranges::fill(m_PathCounter, count); }

    /// What a tool draws to show the paths while they are being laid out.
    List<Mark> outline() const;

protected:
    using Paths = List<Ref<BallPath>>;

    virtual List<Paths> allLists() const { return {m_CheckPoints}; }
    virtual List<QColor> palette() const = 0;
    void use(const Paths& paths);
    int lookupPath() const { return PathType == SERIES ? m_LastPath : nextPath(); }

private:
    void onCreate() override { resetPath(); }
    void onFrame() override;

    BallPath& current() const { return *currentCheckPoints[m_LastPath]; }
    int nextPath() const { return m_LastPath + 1 < currentCheckPoints.count() ? m_LastPath + 1 : 0; }
    void moveOnInSeriesIf(bool isDone);
    void moveToNextOpenRail();

    Paths currentCheckPoints;
    int m_LastPath = 0;
    /// The balls sent along each path.
    List<int> m_PathCounter;
};

/// Paths of `CheckPoint`, with a second list for the extra balls.
class ObjectCheckPoints : public BallPaths {
    Q_OBJECT
public:
    WIRED(List<BallPath*>, m_EBCheckPoints);
    WIRED_OPTIONAL(QQuickItem*, m_Parent);

    void resetPath() override;
    /// Once in a spin, and only if there are such paths.
    void switchToEBCheckpoint();
    /// Where the extra ball of that index will land. Nothing for several paths in a series.
    std::optional<Vec2> landingOfExtraBall(int index) const;

private:
    List<Paths> allLists() const override { return {m_EBCheckPoints, m_CheckPoints}; }
    List<QColor> palette() const override;

    bool ebMode = false;
};

/// Paths of `StoredCheckPoint`.
class CheckPoints : public BallPaths {
    Q_OBJECT
public:
    Vec2 GetBallPosition(int index) const override;

private:
    List<QColor> palette() const override { return {Qt::yellow, Qt::green, Qt::white}; }
};
