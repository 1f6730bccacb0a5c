#pragma once

#include "bingo/balls/NumberDrawers.h"
#include "engine/Engine.h"

/// A drawn ball on screen: its number in the look of its range, and its flight along a path.
class BingoBall : public Behaviour {
    Q_OBJECT

public:
    /// The face; unless set, the child "Ball Background".
    WIRED_OPTIONAL(QQuickItem*, m_ImageBackgroundReference);
    /// Unless set, the face's child "Number Background".
    WIRED_OPTIONAL(Image*, m_ImageNumberBackgroundReference);
    WIRED(List<BallColorRange*>, m_SpriteNumbers);
    /// Shown on a missed ball.
    WIRED_OPTIONAL(QQuickItem*, cross);
    WIRED(float, m_BallSpeedModifier) = 2;
    WIRED(bool, m_IsBallRotate) = true;

    /// The table of an event about a ball.
    static Dict tableOf(BingoBall* ball) { return {{"bingoBall", Value::record(Ref(ball))}}; }

    virtual void setNumber(int number, bool extra, bool free);
    int getNumber() const { return m_BallNumber; }
    bool getFree() const { return isFree; }
    void setVisible(bool visible);
    /// A missed ball flies without raising events.
    void SetMissed(bool missed);

    /// Flies through the scene positions `points` in straight lines. At speed 10 that takes a second.
    virtual void move(float flightSpeed, const List<Vec2>& points, float delay, bool lastBall, bool firstBall,
                      bool extra, const Template& effect, bool hideSiblings);
    /// Jumps to the end of the flight.
    virtual void Stop();
    /// Ends the flight where it is, without an arrival, so that the ball can be used again.
    void abandonFlight();
    virtual void SpeedUp();
    void pause(float seconds);
    void pause();
    void resume();

    bool isExtra = false;
    bool isFree = false;
    bool isMissed = false;
    bool isLastBall = false;
    bool isFirstBall = false;

protected:
    void onCreate() override;
    void onDestroy() override;
    virtual void onFlightStart();
    virtual void onComplete();

private:
    void fly();
    void flyTo(float time);
    void spin();
    void placeAlongPath(float fraction);
    void setSiblingsActive(bool active);
    Task resumeAfter(float seconds);

    List<Ref<Label>> m_TextNumberReference;
    List<Ref<Label>> m_TextMeshNumberReference;
    std::optional<AbstractSetNumberBridge> m_AbstractNumberDraw;
    int m_BallNumber = 0;

    Template spawnEffect;
    List<Vec2> path;
    float speed = 0;
    float m_FinalDuration = 0;
    bool isHideSibilings = false;
    /// Seconds since the flight's start at the usual pace; negative while the ball waits for its turn.
    float m_flightTime = 0;
    float m_pace = 1;
    bool m_hasLeft = false;
    Tween m_BallTween;
    Tween m_BallSpin;
};
