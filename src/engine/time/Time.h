// The clocks and the dice. Game code asks these and never the system, so that tests can step and seed them.
#pragma once

#include <QDateTime>

class Clock;

namespace Time {

constexpr float k_FixedStep = 0.02f;

/// The game clock: seconds since start, one value for the whole frame, standing still at scale 0.
double now();
/// Game seconds since the last frame.
float delta();
/// Seconds since the last frame, whatever the scale.
float unscaledDelta();
/// The real-time clock: seconds since start, counting through pauses.
double realNow();
qint64 frameCount();

float scale();
void setScale(float scale);

QDateTime utcNow();
QDateTime localNow();
/// `instant` in the device's zone, with the offset that held at that instant.
QDateTime toLocal(const QDateTime& instant);
QTimeZone localZone();

// The frame loop's side.
void setClock(const Clock* clock);
void beginFrame();
/// Keeps the time since the last frame off the game clock.
void skipToNow();

} // namespace Time

namespace Random {

void seed(quint32 seed);
/// From `from` up to, but without, `to`; `from` when the range is empty.
int range(int from, int to);
/// From `from` to `to`.
float range(float from, float to);

} // namespace Random
