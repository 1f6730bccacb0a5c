#pragma once

#include "engine/Engine.h"

class BingoBall;
class BlackoutBall;
class ObjectPool;

/// The strip of called balls: the newest large at its head, the others moving back a slot with each call.
/// Its object also has the `ObjectPool` of the balls.
class MultiplayerBallsView : public Behaviour {
    Q_OBJECT

public:
    WIRED(QString, m_BallTemplateName) = "StripBingoBall";
    /// How many stay behind the newest.
    WIRED(int, m_ShowBallsAmount) = 5;
    WIRED(float, m_ScaleRatio) = 1.5f;
    WIRED(float, m_AnimationTime) = 0.8f;
    /// The seconds in which a Blackout ball's ring empties.
    WIRED_AS(float, BallSpeed, ballSpeed) = 3;
    WIRED(QQuickItem*, m_BallsPanel);
    /// The slots as local positions in the panel, from the newest ball's on: at least `m_ShowBallsAmount` + 2.
    WIRED(List<Vec2>, m_Points);

    /// When animated, raises `BallPassed` and `BallHandHelp` for the two balls before it.
    void SpinBall(int number, bool animated);
    /// Puts the last of `balls` on the strip at once, as on joining a running round.
    void ShowLast(const List<int>& balls);
    void ReSet() { RemoveAllBalls(); }
    void RemoveAllBalls();

    /// Holds or releases the newest ball's ring and the strip's movement. A new ball releases both.
    void SetTimerPaused(bool paused);
    void TogglePauseTimer() { SetTimerPaused(!m_isPaused); }

    /// Shrinks the newest ball and settles them all, for the end of a round.
    void OverAnimation();
    void OverMove();

private:
    void onCreate() override;
    BingoBall* addBall(int number);
    void rollBack();
    void placeAtOnce();
    Vec2 slot(int index) const { return m_Points[std::min(index, m_Points.count() - 1)]; }
    BlackoutBall* newestTimedBall() const;

    Ref<ObjectPool> m_BallPool;
    /// Newest first.
    List<Ref<BingoBall>> m_BallsCurrentlyOnScene;
    Tween m_Animation;
    int m_MoveCount = 0;
    bool m_isPaused = false;
};
