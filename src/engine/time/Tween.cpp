/*
 * Plays tweens as trees of shared states. The builder calls change a state through a weak handle,
 * and `stepAll` advances each top-level state and passes its time to `seek`. That works out delay,
 * loops and callbacks, then `show` applies the eased progress and seeks the children at their own
 * times. A child is marked `nested`: the list drops it, its parent keeps it alive, and only the
 * parent moves it.
 */
#include "engine/time/Tween.h"

#include "engine/base/Error.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"

using Apply = std::function<void(float)>;

/// A tween, a sequence of them, or, with no duration and nothing to apply, a callback in a sequence.
struct Tween::State {
    // `at` is in seconds from the start of one loop of the parent.
    struct Child {
        float at;
        std::shared_ptr<State> tween;
    };

    Owner owner;
    /// Of one loop.
    float duration = 0;
    /// Reads the starting value, and gives the function that shows a progress from 0 to 1.
    std::function<Apply()> begin;
    QEasingCurve curve = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool realTime = false;
    float timeScale = 1;
    Callbacks<> onStart, onUpdate, onComplete;

    std::vector<Child> children;
    // Where `join` places its tween: the start of what was appended last.
    float lastAppendedAt = 0;

    Apply apply;
    qint64 madeInFrame = Time::frameCount();
    // Counts the delay too. Only `stepAll` advances it, and it skips nested tweens, so theirs
    // stays at 0.
    double elapsed = 0;
    // The loop being shown, from 0; with `Yoyo` the odd ones run backwards.
    int loop = 0;
    bool nested = false;
    bool started = false;
    bool paused = false;
    bool completed = false;
    bool killed = false;

    // A paused tween is still active.
    bool isActive() const { return !completed && !killed && owner.alive(); }
    // The delay is counted once, not per loop: delay 0.5, duration 2 and 3 loops make 6.5 s.
    double length() const { return loops == k_Forever ? INFINITY : delay + double(duration) * loops; }
    void seek(double time);
    void show(float progress, bool backwards);
    void rewind();
    void add(float at, std::shared_ptr<State> child);
};

namespace {

std::vector<std::shared_ptr<Tween::State>> tweens;

/// Sums of frame times fall a hair short of round numbers.
constexpr double k_Slack = 1e-5;

/// A Catmull-Rom curve as a chain of short lines, so that it can be walked at an even speed.
class Curve {
public:
    // Samples 16 short lines between each two points and notes the length walked up to each
    // sample. `points` must not be empty.
    explicit Curve(const List<Vec2>& points)
    {
        constexpr int k_Steps = 16;
        // The ends have no neighbour beyond them, so the end point itself is used twice.
        const auto point = [&](int index) { return points[std::clamp(index, 0, points.count() - 1)]; };
        add(points.front());
        for (int i = 0; i + 1 < points.count(); ++i) {
            const Vec2 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
            for (int step = 1; step <= k_Steps; ++step) {
                const float t = float(step) / k_Steps;
                // At t = 1 this comes to c, so the curve passes through every given point.
                add(b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
            }
        }
    }

    Vec2 at(float progress) const
    {
        const float distance = progress * m_distances.back();
        // Finds the first sample beyond the distance. With lengths 0, 4 and 10, progress 0.5 means
        // distance 5, a sixth of the way from the second sample to the third. As the sample found
        // lies strictly beyond the one before it, the division below is never by zero, even when
        // points coincide.
        const auto after = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
        // Curves that overshoot ask for progress below 0 or above 1; both are held at the ends.
        if (after == 0 || after == m_points.count())
            return after == 0 ? m_points.front() : m_points.back();
        const float from = m_distances[after - 1];
        return Math::lerp(m_points[after - 1], m_points[after], (distance - from) / (m_distances[after] - from));
    }

private:
    void add(Vec2 point)
    {
        m_distances.push_back(m_points.empty() ? 0 : m_distances.back() + point.distanceToPoint(m_points.back()));
        m_points.push_back(point);
    }

    List<Vec2> m_points;
    List<float> m_distances;
};

/// Animates what `get` reads and `set` writes of `subject`.
template <class Subject, class Get, class Set, class T>
std::function<Apply()> towards(Subject subject, Get get, Set set, T to)
{
    // Two stages: the outer function runs when the tween begins, so `from` is the value at that
    // time and not when the tween was made.
    return [=]() -> Apply {
        const T from = std::invoke(get, subject);
        // At 1 it sets `to` itself, since the sum may miss it by a rounding error.
        return [=](float t) { std::invoke(set, subject, t == 1 ? to : from + (to - from) * t); };
    };
}

} // namespace

// Takes the time since the tween's own start, delay included. A time before the delay is over
// changes nothing, and neither does a tween that has completed or been killed.
void Tween::State::seek(double time)
{
    time -= delay;
    if (!isActive() || time < -k_Slack)
        return;
    // `rewind` leaves `started` set, so later runs inside a looping parent reuse the first
    // starting value and do not call `onStart` again.
    if (!std::exchange(started, true)) {
        onStart();
        // Checked again because a listener of `onStart` may kill the tween.
        if (begin && isActive())
            apply = begin();
    }

    // A duration of 0 counts as over at once, which also keeps it out of the divisions below.
    const bool isOver = duration <= 0 || (loops != k_Forever && time + k_Slack >= double(duration) * loops);
    // With duration 2, 3 loops and time 5, this is loop 2 at progress 0.5. From time 6 on it stays
    // at loop 2, with progress 1.
    const int reachedLoop = isOver ? std::max(loops - 1, 0) : static_cast<int>(time / duration);
    const auto isBackwards = [this] { return loopKind == Loop::Yoyo && loop % 2 == 1; };
    // One long frame may cross several loops. Each is shown to its end, so that the callbacks
    // inside a sequence are not skipped.
    while (loop < reachedLoop && isActive()) {
        show(1, isBackwards());
        ++loop;
        // Children must be able to complete again before a forward loop; a backward one only shows
        // them and needs no rewinding.
        if (!isBackwards())
            std::ranges::for_each(children, [](const Child& child) { child.tween->rewind(); });
    }
    show(isOver ? 1 : static_cast<float>(time / duration - loop), isBackwards());
    if (isActive())
        onUpdate();
    if (isOver && isActive()) {
        // Set before the callbacks, so that they see the tween as no longer active.
        completed = true;
        onComplete();
    }
}

void Tween::State::show(float progress, bool backwards)
{
    // Mirrored before easing, so the way back retraces the way out: progress 0.25 backwards shows
    // what 0.75 showed forwards.
    const auto eased = static_cast<float>(curve.valueForProgress(backwards ? 1 - progress : progress));
    if (apply && isActive())
        apply(eased);
    // Children live on eased time, so a curve on a sequence bends the pace of everything in it.
    const double time = double(eased) * duration;
    if (backwards) {
        // Going back only shows the children; their callbacks run on the way forward.
        for (const Child& child : children | std::views::reverse) {
            const State& tween = *child.tween;
            const auto into = static_cast<float>(time - child.at - tween.delay);
            // Children that end at or before this time keep their final value; later ones are held
            // at their start. The reverse order lets the earlier child write last: of two 1 s
            // moves of one item in a row, at 0.5 s the second sets its start, then the first sets
            // its middle, which stays.
            if (tween.apply && tween.owner.alive() && into < tween.duration)
                tween.apply(static_cast<float>(tween.curve.valueForProgress(Math::clamp01(into / tween.duration))));
        }
        return;
    }
    // Every child is sought each time and sorts out itself whether it has begun or is done. At
    // 1.25 s, two 1 s children in a row get 1.25 and 0.25, so the first completes before the
    // second goes on. The index allows for a callback that adds children.
    for (std::size_t i = 0; i < children.size() && isActive(); ++i)
        children[i].tween->seek(time - children[i].at);
}

// Lets a child play again in its parent's next loop. `killed` is left alone, so a killed child
// stays out.
void Tween::State::rewind()
{
    completed = false;
    loop = 0;
    for (const Child& child : children)
        child.tween->rewind();
}

void Tween::State::add(float at, std::shared_ptr<State> child)
{
    // Null when the handle was empty or its tween is already gone.
    if (!child)
        return;
    child->nested = true;
    // An endless child would give the parent an infinite duration.
    if (child->loops == k_Forever)
        child->loops = 1;
    // The child's length is read here once, so its delay and loops must be set before it is added.
    // Put at 1 with delay 0.5 and duration 2, it stretches the parent to at least 3.5 s.
    duration = std::max(duration, at + static_cast<float>(child->length()));
    // Sorted by start; children with equal starts keep the order in which they were added, and so
    // do their callbacks.
    children.insert(std::ranges::upper_bound(children, at, {}, &Child::at), {at, std::move(child)});
}

Tween Tween::make(const Owner& owner, float duration, std::function<Apply()> begin)
{
    if (!owner.alive())
        throwDeadReference();
    Tween tween;
    // Listing the state is what starts it: it plays from the next frame without a further call.
    tween.m_state = tweens.emplace_back(std::make_shared<State>(State{owner, duration, std::move(begin)}));
    return tween;
}

// Does nothing when the tween is gone, so a chain of builder calls on an old handle has no effect.
template <class Change> Tween Tween::with(Change change) const
{
    if (const auto state = m_state.lock())
        change(*state);
    return *this;
}

Tween Tween::value(const Owner& owner, double from, double to, float duration, std::function<void(double)> set)
{
    return make(owner, duration, [=]() -> Apply { return [=](float t) { set(std::lerp(from, to, double(t))); }; });
}

Tween Tween::move(QQuickItem* item, Vec2 position, float duration)
{
    return make(item, duration, towards(Transform(item), &Transform::position, &Transform::setPosition, position));
}

Tween Tween::moveLocal(QQuickItem* item, Vec2 position, float duration)
{
    return make(item, duration,
                towards(Transform(item), &Transform::localPosition, &Transform::setLocalPosition, position));
}

Tween Tween::scaleXY(QQuickItem* item, Vec2 scale, float duration)
{
    return make(item, duration,
                towards(Transform(item), &Transform::scale, qConstOverload<Vec2>(&Transform::setScale), scale));
}

Tween Tween::rotate(QQuickItem* item, float degrees, float duration)
{
    return make(item, duration, towards(Transform(item), &Transform::rotation, &Transform::setRotation, degrees));
}

Tween Tween::shakeRotation(QQuickItem* item, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut)
{
    // Half a second at vibrato 10 makes 5 swings. At least one is kept, as the count is divided by
    // below.
    const int swings = std::max(1, static_cast<int>(std::lround(double(duration) * vibrato)));
    // The peaks are drawn when the shake begins, so that each run rocks a little differently.
    return make(item, duration,
                [=, transform = Transform(item)]() -> Apply {
                    const float rest = transform.rotation();
                    List<float> peaks;
                    for (int i = 0; i < swings; ++i) {
                        // With strength 10 and 5 swings the sizes fall 10, 8, 6, 4, 2.
                        const float size = fadeOut ? strength * float(swings - i) / float(swings) : strength;
                        // The cosine of a random angle shrinks the peak: up to 60 degrees leaves
                        // at least half of it, 0 leaves it whole.
                        const float tilt = qDegreesToRadians(Random::range(-randomness, randomness));
                        peaks.push_back((i % 2 == 0 ? 1.f : -1.f) * size * std::cos(tilt));
                    }
                    return [=](float t) {
                        // Clamped so that an overshooting curve cannot reach outside `peaks`. With
                        // 5 swings, t = 0.5 gives 2.5: halfway from the second peak to the third.
                        const float at = std::clamp(t, 0.f, 1.f) * float(swings);
                        const int swing = static_cast<int>(at);
                        if (swing >= swings)
                            return transform.setRotation(rest);
                        const float from = swing == 0 ? 0 : peaks[swing - 1];
                        // The last swing leads back to rest instead of to its own peak, so the
                        // shake ends without a jump.
                        const float to = swing + 1 == swings ? 0 : peaks[swing];
                        transform.setRotation(rest + Math::lerp(from, to, at - float(swing)));
                    };
                })
        .ease(Ease::Linear);
}

Tween Tween::fade(QQuickItem* item, float opacity, float duration)
{
    // `towards` takes its value type from the target, so the cast makes it work in qreal, the type
    // `opacity` returns.
    return make(item, duration, towards(item, &QQuickItem::opacity, &QQuickItem::setOpacity, qreal(opacity)));
}

Tween Tween::fill(Image* image, float amount, float duration)
{
    return make(image, duration, towards(image, &Image::fillAmount, &Image::setFillAmount, amount));
}

Tween Tween::path(QQuickItem* item, List<Vec2> points, float duration)
{
    return make(item, duration, [transform = Transform(item), points = std::move(points)]() mutable -> Apply {
        // Leads in from where the item is, unless the path already begins within half a unit of
        // it. An empty path gets this one point, which `Curve` needs.
        if (points.empty() || points.front().distanceToPoint(transform.position()) > 0.5f)
            points.insertAt(0, transform.position());
        return [transform, curve = Curve(points)](float t) { transform.setPosition(curve.at(t)); };
    });
}

Tween Tween::sequence(const Owner& owner)
{
    // Starts with no duration and grows with each child. Linear, so that the children keep their
    // own pace.
    return make(owner, 0, {}).ease(Ease::Linear);
}

Tween Tween::append(const Tween& next) const
{
    // The old end is noted before `add` moves it. Appending 2 s and then 1 s puts the second at 2
    // and the end at 3; a `join` then starts at 2 as well.
    return with([&](State& state) { state.add(state.lastAppendedAt = state.duration, next.m_state.lock()); });
}

Tween Tween::join(const Tween& beside) const
{
    return with([&](State& state) { state.add(state.lastAppendedAt, beside.m_state.lock()); });
}

Tween Tween::insert(float at, const Tween& tween) const
{
    return with([&](State& state) { state.add(at, tween.m_state.lock()); });
}

Tween Tween::appendInterval(float seconds) const
{
    // The interval counts as the last thing appended, so a `join` after it starts where the
    // interval starts.
    return with([&](State& state) { state.lastAppendedAt = std::exchange(state.duration, state.duration + seconds); });
}

Tween Tween::appendCallback(Action action) const
{
    return with([&](State& state) { insertCallback(state.lastAppendedAt = state.duration, std::move(action)); });
}

Tween Tween::insertCallback(float at, Action action) const
{
    return with([&](State& state) {
        // Held by its parent alone and not listed in `tweens`. Having no duration, it completes as
        // soon as the parent's time reaches `at`, and that runs the action.
        const auto callback = std::make_shared<State>(State{state.owner});
        callback->onComplete.add(state.owner, std::move(action));
        state.add(at, callback);
    });
}

Tween Tween::ease(const QEasingCurve& curve) const
{
    return with([&](State& state) { state.curve = curve; });
}

Tween Tween::delay(float seconds) const
{
    return with([&](State& state) { state.delay = seconds; });
}

Tween Tween::loops(int count, Loop kind) const
{
    return with([&](State& state) {
        // Any negative count means endless, and 0 is raised to 1.
        state.loops = count < 0 ? k_Forever : std::max(count, 1);
        state.loopKind = kind;
    });
}

Tween Tween::realTime() const
{
    return with([](State& state) { state.realTime = true; });
}

Tween Tween::onStart(const Owner& owner, Action action) const
{
    return with([&](State& state) { state.onStart.add(owner, std::move(action)); });
}

Tween Tween::onUpdate(const Owner& owner, Action action) const
{
    return with([&](State& state) { state.onUpdate.add(owner, std::move(action)); });
}

Tween Tween::onComplete(const Owner& owner, Action action) const
{
    return with([&](State& state) { state.onComplete.add(owner, std::move(action)); });
}

bool Tween::isActive() const
{
    const auto state = m_state.lock();
    return state && state->isActive();
}

bool Tween::isPlaying() const
{
    return isActive() && !m_state.lock()->paused;
}

void Tween::setTimeScale(float scale) const
{
    with([scale](State& state) { state.timeScale = scale; });
}

float Tween::elapsedPercentage() const
{
    const auto state = m_state.lock();
    // The last test keeps a tween without duration from dividing by zero.
    if (!state || !state->isActive() || state->loops == k_Forever || state->length() <= state->delay)
        return 0;
    // Spans all loops without the delay: delay 1, duration 2 and 2 loops make a length of 5, so 3
    // s elapsed is 0.5.
    const double played = (state->elapsed - state->delay) / (state->length() - state->delay);
    return static_cast<float>(std::clamp(played, 0.0, 1.0));
}

void Tween::pause() const
{
    with([](State& state) { state.paused = true; });
}

void Tween::resume() const
{
    with([](State& state) { state.paused = false; });
}

void Tween::kill() const
{
    with([](State& state) { state.killed = true; });
}

void Tween::complete() const
{
    with([](State& state) {
        // Seeking the end runs whatever callbacks are still due, `onStart` included. An endless
        // tween has no end to seek, so it stops where it is without `onComplete`.
        if (state.loops != k_Forever)
            state.seek(state.length());
        state.killed = true;
    });
}

Wait Tween::finished() const
{
    return Wait::until([tween = *this] { return !tween.isActive(); });
}

void Tween::killAll(const Owner& target)
{
    // A nested tween can still be listed until the next pass; it is left to its parent.
    for (const auto& tween : tweens)
        tween->killed |= !tween->nested && tween->owner == target;
}

void Tween::completeAll(const Owner& target)
{
    // Completing runs callbacks that may make new tweens, so the loop goes over a copy.
    for (const auto& state : std::vector(tweens)) {
        Tween tween;
        tween.m_state = state;
        if (!state->nested && state->owner == target)
            tween.complete();
    }
}

void Tween::stepAll()
{
    // The copy also puts off the tweens' destructors, which may kill others, until the list is whole again.
    const auto stepped = tweens;
    for (const auto& tween : stepped) {
        // A tween made in this frame waits for the next, so the delta of a frame already under way
        // is not charged to it.
        if (tween->nested || tween->paused || tween->madeInFrame == Time::frameCount())
            continue;
        tween->elapsed += (tween->realTime ? Time::unscaledDelta() : Time::delta()) * tween->timeScale;
        // A tween that throws is killed, or it would fail again every frame.
        if (!shielded([&] { tween->seek(tween->elapsed); }))
            tween->killed = true;
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->isActive(); });
}

void Tween::clear()
{
    // The list is already empty when the old states are destroyed, so their destructors may use
    // it.
    std::exchange(tweens, {});
}
