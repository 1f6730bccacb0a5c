/*
 * Runs coroutine tasks, timers and tweens through simulated time and compares what they noted with
 * what should have run. A test shows a scene with one Probe, hands it or its item the work, then
 * moves time on with step() or frames(). The work appends to the fixture's `notes`, so both the
 * order of events and the absence of one can be checked. Much of it concerns ownership: work has
 * to end with the object it is tied to.
 */
#include "tests/engine/Probe.h"
#include "tests/support/Fixtures.h"

namespace {

// An owner that is no Behaviour, for tying a timer to something outside the scene.
struct Plain : Tracked {};

struct TaskTest : StageTest {
    // Each call shows a new scene, so a test that needs the same Probe twice keeps the pointer.
    Probe* probe() { return Scene::find<Probe>(show("Item { width: 10; height: 10; Probe {} }")); }

    // The note is taken by value because a coroutine copies its parameters into its frame. A
    // reference to the caller's temporary would dangle after the first wait.
    Task noteAfter(double seconds, QString note)
    {
        co_await Wait::seconds(seconds);
        if (note == "fail")
            throw Error("task failed");
        notes << note;
    }

    QStringList notes;
};

} // namespace

TEST_F(TaskTest, StepsFollowTheirWaits)
{
    const TaskHandle task = probe()->startTask([this]() -> Task {
        notes << "at once";
        co_await Wait::endOfFrame();
        notes << "frame";
        co_await noteAfter(1, "inner");
        // With scaled time standing still, the next wait can end only because it counts real
        // seconds.
        Time::setScale(0);
        co_await Wait::realSeconds(1);
        notes << "real";
    });
    // A task runs up to its first wait inside startTask(), so "at once" is there before any frame.
    EXPECT_EQ(notes.size(), 1);
    // The inner second starts counting only after the first end of frame, so it is not yet over
    // when this step is. Only "frame" is added.
    step(1);
    EXPECT_EQ(notes.size(), 2);
    frames();
    EXPECT_EQ(notes.last(), "inner");
    EXPECT_TRUE(task.isRunning());
    step(1);
    EXPECT_EQ(notes.last(), "real");
    EXPECT_FALSE(task.isRunning());
}

TEST_F(TaskTest, ATaskMayStopItselfAndItsSiblings)
{
    Probe* owner = probe();
    owner->startTask([this, owner, kept = QString("ran on")]() -> Task {
        co_await Wait::nextFrame();
        // The running task is stopped too, but carries on to its next wait: it still reads its
        // capture `kept`, and "too far" is never noted. The task started after this call is not
        // affected.
        owner->stopAllTasks();
        owner->startTask(noteAfter(0, "fresh"));
        notes << kept;
        co_await noteAfter(0, "too far");
    });
    owner->startTask(noteAfter(0, "sibling"));
    frames(5);
    EXPECT_EQ(notes, (QStringList{"ran on", "fresh"}));
}

TEST_F(TaskTest, AFailureReachesTheAwaitingTaskAndNoOther)
{
    expectProblem("task failed");
    Probe* owner = probe();
    owner->startTask([this]() -> Task {
        // The exception leaves the inner task at this co_await, so the line after it does not run.
        // It is logged once, not once for each task it passes through.
        co_await noteAfter(0, "fail");
        notes << "too far";
    });
    owner->startTask(noteAfter(0.1, "other"));
    step(1);
    EXPECT_EQ(notes, QStringList{"other"});
    EXPECT_EQ(logged("task failed"), 1);
}

TEST_F(TaskTest, DeferredWorkDiesWithItsOwner)
{
    Probe* owner = probe();
    auto plain = std::make_unique<Plain>();
    const auto note = [this] { notes << "too late"; };
    owner->startTask(noteAfter(1, "too late"));
    owner->callLater(1, note);
    Timer::after(plain.get(), 1, note);
    // The callback's owner is the process, which lives on, so only the loss of the moved item can
    // keep it from running.
    Tween::move(owner->item(), {100, 100}, 1).onComplete(Owner::process(), note);
    // Here the sequence outlives the item that its part fades, and must not touch it afterwards.
    Tween::sequence(Owner::process()).append(Tween::fade(owner->item(), 0, 1));
    // Halfway, all the work has begun and none of it is due.
    step(0.5);
    owner->destroyObject();
    plain.reset();
    step(1);
    EXPECT_EQ(notes, QStringList());
}

TEST_F(TaskTest, DeactivationStopsTasksButNotCalls)
{
    Probe* owner = probe();
    owner->startTask(noteAfter(0.5, "task"));
    // First after 0.5 s, then each second: 0.5, 1.5 and 2.5 give the three calls expected after
    // 2.5 s.
    const Timer timer = owner->callRepeating(0.5, 1, [this] { notes << "call"; });
    owner->setActive(false);
    step(2.5);
    EXPECT_EQ(notes, QStringList(3, "call"));

    timer.pause();
    step(5);
    timer.resume();
    // The last call was at 2.5 s, so a full second is left; the five paused seconds do not count.
    EXPECT_NEAR(timer.remaining(), 1, 0.02);
}

TEST_F(TaskTest, ASequencePlaysItsPartsInTurn)
{
    QQuickItem* item = probe()->item();
    Transform(item).setLocalPosition({0, 0});
    // The parts lie at 0 to 1 s for the first move, 0 to 0.5 s for the joined fade, 1 s for the
    // callback, 1 to 2 s for the interval and 2 to 3 s for the second move. At 2.5 s the item is
    // therefore halfway, at (100, 100).
    const Tween sequence = Tween::sequence(item)
                               .append(Tween::moveLocal(item, {100, 0}, 1).ease(Ease::Linear))
                               .join(Tween::fade(item, 0.5, 0.5))
                               .appendCallback([this] { notes << "between"; })
                               .appendInterval(1)
                               .append(Tween::moveLocal(item, {100, 200}, 1).ease(Ease::Linear))
                               .onComplete(item, [this] { notes << "end"; });
    step(0.5);
    EXPECT_NEAR(Transform(item).localPosition().x(), 50, 0.1);
    EXPECT_EQ(item->opacity(), 0.5);
    step(2);
    EXPECT_NEAR(Transform(item).localPosition().distanceToPoint({100, 100}), 0, 0.1);

    // Jumps to the end state and runs onComplete once; the step after it must not add a second
    // "end".
    sequence.complete();
    step(1);
    EXPECT_EQ(Transform(item).localPosition(), Vec2(100, 200));
    EXPECT_EQ(notes, (QStringList{"between", "end"}));
}

TEST_F(TaskTest, TweensLoopAndFollowPaths)
{
    QQuickItem* item = probe()->item();
    // After the delay it grows from 1 to 3 during the second second and shrinks back during the
    // third.
    Tween::scale(item, 3, 1).ease(Ease::Linear).delay(1).loops(2, Tween::Loop::Yoyo);
    Transform(item).setPosition({0, 0});
    // The path is 400 long and takes 4 s, so x is 200 after 2 s. Equal time for each leg would
    // give 100 instead.
    Tween::path(item, {{100, 0}, {400, 0}}, 4).ease(Ease::Linear);
    const Tween killed = Tween::fade(item, 0, 4).ease(Ease::Linear).onComplete(item, [this] { notes << "killed"; });
    step(2);
    // Killed halfway, the fade leaves the opacity at 0.5 and does not run its callback.
    killed.kill();
    EXPECT_NEAR(item->scale(), 3, 0.01);
    EXPECT_NEAR(Transform(item).position().x(), 200, 1) << "at an even speed";
    step(3);
    EXPECT_EQ(item->scale(), 1);
    EXPECT_NEAR(item->opacity(), 0.5, 0.01);
    EXPECT_EQ(notes, QStringList());
}

TEST_F(TaskTest, ARotationShakeSwingsBothWaysWithinItsStrengthFadesAndComesBackToRest)
{
    QQuickItem* item = probe()->item();
    Transform(item).setRotation(10);
    Tween::shakeRotation(item, 1, 6, 90, 20, true);
    // Both extremes start at the resting angle of 10, so they move only if the item swings.
    float highest = 10, lowest = 10, lateSwing = 0;
    for (int frame = 0; frame < 60; ++frame) {
        step(1.0 / 60);
        const float rotation = Transform(item).rotation();
        highest = std::max(highest, rotation);
        lowest = std::min(lowest, rotation);
        // The last ten of the sixty frames, when the swing should have nearly died down.
        if (frame >= 50)
            lateSwing = std::max(lateSwing, std::abs(rotation - 10));
    }
    EXPECT_GT(highest, 13);
    EXPECT_LT(lowest, 7);
    // The strength of 6 around 10 allows 4 to 16; the extra hundredth is for rounding.
    EXPECT_LE(highest, 16.01f);
    EXPECT_GE(lowest, 3.99f);
    EXPECT_LT(lateSwing, 1.2f) << "it fades out";
    step(0.1);
    EXPECT_FLOAT_EQ(Transform(item).rotation(), 10);
}
