#pragma once

#include "bingo/balls/BingoBall.h"

/// A ball that can be tapped, with a ring that empties until the next one is due.
class BlackoutBall : public BingoBall {
    Q_OBJECT

public:
    WIRED(Image*, m_Timer);

    void StartTimer(float ballSpeed);
    void StopTimer() { m_CircleTimer.complete(); }
    void SetTimerPaused(bool paused) { paused ? m_CircleTimer.pause() : m_CircleTimer.resume(); }
    void TogglePauseTimer() { SetTimerPaused(m_CircleTimer.isPlaying()); }

private:
    void onCreate() override;

    Tween m_CircleTimer;
};
