#pragma once

#include "engine/base/Callbacks.h"
#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/time/Task.h"

#include <QEasingCurve>

class Image;
class QQuickItem;

using Ease = QEasingCurve::Type;

/// A handle to a value animation. It plays from the next frame, reads its starting value when its delay is over, and
/// ends with its target. Dropping the handle does not end it; an empty or ended handle ignores every call.
///
///     Tween::scale(card, 1.2f, 0.3f).ease(Ease::OutBack).onComplete(this, [this] { flip(); });
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int k_Forever = -1;

    Tween() = default;

    static Tween value(const Owner& owner, double from, double to, float duration, std::function<void(double)> set);
    static Tween move(QQuickItem* item, Vec2 position, float duration);
    static Tween moveLocal(QQuickItem* item, Vec2 localPosition, float duration);
    static Tween scale(QQuickItem* item, float scale, float duration)
    {
        return scaleXY(item, {scale, scale}, duration);
    }
    static Tween scaleXY(QQuickItem* item, Vec2 scale, float duration);
    /// To `degrees` counter-clockwise, the whole way: 720 is two turns.
    static Tween rotate(QQuickItem* item, float degrees, float duration);
    /// Rocks the item about the axis facing the player and brings it back: `vibrato` swings a second of `strength`
    /// degrees each, whose size varies by up to `randomness` degrees of the swing's direction, fading out if asked.
    static Tween shakeRotation(QQuickItem* item, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut);
    static Tween fade(QQuickItem* item, float opacity, float duration);
    static Tween fill(Image* image, float amount, float duration);
    /// From where the item is, along a Catmull-Rom curve through the scene positions `points`, at an even speed.
    static Tween path(QQuickItem* item, List<Vec2> points, float duration);

    /// An empty timeline, to which tweens are handed over before they have played. It is linear; tweens are `OutQuad`.
    static Tween sequence(const Owner& owner);
    Tween append(const Tween& next) const;
    /// Starts together with what was appended last.
    Tween join(const Tween& beside) const;
    Tween insert(float at, const Tween& tween) const;
    Tween appendInterval(float seconds) const;
    Tween appendCallback(Action action) const;
    Tween insertCallback(float at, Action action) const;

    Tween ease(const QEasingCurve& curve) const;
    Tween delay(float seconds) const;
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// Ignores the time scale.
    Tween realTime() const;
    Tween onStart(const Owner& owner, Action action) const;
    Tween onUpdate(const Owner& owner, Action action) const;
    Tween onComplete(const Owner& owner, Action action) const;

    bool isActive() const;
    bool isPlaying() const;
    /// How fast it plays: 2 is twice as fast. It stays 1 for anything appended to it.
    void setTimeScale(float scale) const;
    /// The share of its length that has played, from 0 to 1; 0 for an endless or ended one.
    float elapsedPercentage() const;
    void pause() const;
    void resume() const;
    /// Ends it where it is, without its completion.
    void kill() const;
    /// Jumps to its end and runs its completion. An endless tween is killed.
    void complete() const;
    Wait finished() const;
    static void killAll(const Owner& target);
    static void completeAll(const Owner& target);

    // The frame loop's side.
    static void stepAll();
    static void clear();

    struct State;

private:
    static Tween make(const Owner& owner, float duration, std::function<std::function<void(float)>()> begin);
    template <class Change> Tween with(Change change) const;

    std::weak_ptr<State> m_state;
};
