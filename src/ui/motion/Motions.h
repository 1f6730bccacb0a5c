// Small motions for templates. Each moves the object that it stands on, which must not be anchored to move sideways.
// An easing is one of QML's (`Easing.OutBack`), and a loop type 0 to restart or 1 to go back and forth.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

/// Turns by `speed` degrees every fixed step.
class Rotator : public Behaviour {
    Q_OBJECT

public:
    WIRED(float, speed) = 0.1f;
    WIRED_AS(bool, CW, clockwise) = true;
    WIRED(bool, play) = true;
    WIRED(float, delay) = 0;

private:
    void onFixedStep() override;
};

/// Rocks from side to side.
class GenericSwing : public Behaviour {
    Q_OBJECT

public:
    WIRED_AS(float, MaxRotation, maxRotation) = 15;
    WIRED_AS(float, Duration, duration) = 3;

private:
    void onCreate() override { transform().setRotation(-MaxRotation); }
    void onStart() override;
};

/// Glides from one local position to another, again and again.
class GenericGlimmerEffect : public Behaviour {
    Q_OBJECT

public:
    WIRED_AS(Vec2, StartPosition, startPosition);
    WIRED_AS(Vec2, EndPostion, endPosition);
    WIRED_AS(float, Speed, speed) = 0;

private:
    void onStart() override { transform().setLocalPosition(StartPosition); }
    void onFrame() override;

    float m_travelled = 0;
};

/// Fades between two opacities.
class GenericGlitterEffect : public Behaviour {
    Q_OBJECT

public:
    WIRED_AS(int, LoopTimes, loopTimes) = Tween::k_Forever;
    WIRED_AS(float, Duration, duration) = 0.5f;
    WIRED_AS(float, StartValue, startValue) = 0;
    WIRED_AS(float, EndValue, endValue) = 1;
    WIRED_AS(Tween::Loop, LoopType, loopType) = Tween::Loop::Yoyo;

private:
    void onStart() override;
};

/// Swells and shrinks back.
class PulseEffect : public Behaviour {
    Q_OBJECT

public:
    WIRED(float, m_ScaleTo) = 1.3f;
    WIRED(float, m_ScaleBack) = 1;
    WIRED(float, m_ScaleTime) = 0.8f;
    WIRED(float, m_DelayBetweenShines) = 0;
    WIRED(float, m_OneTimeDaly) = 0;
    WIRED(Tween::Loop, m_LoopType) = Tween::Loop::Restart;

private:
    void onStart() override;
};

/// Sweeps a gleam across its parent now and then.
class ButtonShineEffect : public Behaviour {
    Q_OBJECT

public:
    /// Seconds for one sweep.
    WIRED(float, m_ShineSpeed) = 0;
    WIRED(float, m_DelayBetweenShines) = 4;
    WIRED(float, m_OneTimeDaly) = 0;

private:
    void onStart() override;
};

/// Bounces while active, and goes back to its place when it is hidden.
class GenericBounce : public Behaviour {
    Q_OBJECT

public:
    /// `LEFT` and `RIGHT` name the side that it bounces away from.
    enum Direction { UP, DOWN, LEFT, RIGHT };
    Q_ENUM(Direction)

    WIRED(Direction, m_BounceDir) = UP;
    WIRED(float, m_Intensity) = 30;
    WIRED(float, m_Time) = 1;
    WIRED(Ease, m_Ease) = Ease::InElastic;
    WIRED(int, m_LoopTime) = Tween::k_Forever;
    WIRED(Tween::Loop, m_LoopType) = Tween::Loop::Yoyo;

private:
    void onEnable() override;
    void onDisable() override;

    Tween tween;
    Vec2 startposition;
};

/// Springs to the left and back for ever.
class TweenBounceHorizontal : public Behaviour {
    Q_OBJECT

public:
    WIRED(float, intensity) = 30;
    WIRED(float, time) = 1;
    Tween tween;

private:
    void onStart() override;
};

/// Shows its children for `waitTime`, hides them as long, and so on.
class BlinkingObject : public Behaviour {
    Q_OBJECT

public:
    /// Lengthens the first showing.
    WIRED(float, delayTime) = 0;
    WIRED(float, waitTime) = 0.5f;

private:
    void onStart() override { timer -= delayTime; }
    void onFrame() override;
    void onDestroy() override { showChildren(true); }
    void showChildren(bool shown);

    float timer = 0;
};

/// Drifts the way the phone is tilted.
class AccelerometerInput : public Behaviour {
    Q_OBJECT

private:
    void onFrame() override;
};
