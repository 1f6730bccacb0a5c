/*
 * Pins down when the engine calls the hooks of behaviours, using probes that note each call under
 * their tag. Items are built from inline templates, the clock is moved by frames or seconds, and
 * Probe::news() returns the notes taken since it was last called. Because reading empties the
 * list, a bare call to it discards what came before. Further tests cover failing hooks, the two
 * clocks, scene loads, wired fields, templates and coordinates.
 */
#include "engine/app/Application.h"
#include "engine/widgets/Label.h"
#include "tests/engine/Probe.h"
#include "tests/support/Fixtures.h"

using LifecycleTest = StageTest;

TEST_F(LifecycleTest, HooksRunInTemplateOrder)
{
    QQuickItem* item = show(R"(Item {
        Item { Probe { tag: "child" } }
        Probe { tag: "a"; notesFrames: true }
        Probe { tag: "off"; enabled: false }
    })");
    // An item's own behaviours come before those of its children, although the child is written
    // first. A disabled one is created but not enabled, and it is not started later either.
    EXPECT_EQ(Probe::news(), "a.create a.enable off.create child.create child.enable");
    frames();
    EXPECT_EQ(Probe::news(), "a.start child.start a.frame");

    const Ref<QQuickItem> watched = item;
    Scene::destroy(item);
    // Destruction waits for the frame, so the item is still usable here and its probe gets one
    // more frame call before it is disabled. Afterwards the reference throws instead of pointing
    // at freed memory.
    EXPECT_TRUE(watched);
    frames();
    EXPECT_EQ(Probe::news(), "a.frame a.disable a.destroy off.destroy child.disable child.destroy");
    EXPECT_THROW(watched->x(), Error);
}

TEST_F(LifecycleTest, AnInactiveObjectWaitsForItsActivation)
{
    QQuickItem* item = show(R"(Item { visible: false; Probe { tag: "a" } Item { Probe { tag: "b" } }
                                      Item { visible: false; Probe { tag: "never" } } })");
    frames(2);
    EXPECT_EQ(Probe::news(), "");

    Scene::setActive(item, true);
    // Switched on and off between two frames, the probes are created and enabled but not started,
    // since start comes with a frame.
    Scene::setActive(item, false);
    frames(2);
    EXPECT_EQ(Probe::news(), "a.create a.enable b.create b.enable a.disable b.disable");

    item->setVisible(true);
    frames();
    // The second activation enables without creating again and now starts as well. The order
    // between the two items is left open here.
    EXPECT_THAT(Probe::news().split(' '), testing::UnorderedElementsAre("a.enable", "a.start", "b.enable", "b.start"));
    Scene::destroy(item);
    frames();
    // A behaviour that was never active was never created, so it has no destroy call to report.
    EXPECT_FALSE(Probe::news().contains("never"));
}

TEST_F(LifecycleTest, BehavioursBelongToTheItemTheyAreWrittenIn)
{
    QQuickItem* view =
        show(R"(ScrollView { Probe { tag: "own" } Repeater { model: 1; Item { Probe { tag: "row" } } } })");
    ASSERT_TRUE(Scene::find<Probe>(view));
    // Both the probe written directly in the view and the one that the Repeater makes are found
    // below the view, whatever items it puts in between.
    EXPECT_EQ(Scene::findAllInChildren<Probe>(view).count(), 2);
    Probe::news();
    frames();
    EXPECT_EQ(Probe::news(), "own.start row.start");
}

TEST_F(LifecycleTest, AFailureEndsOnlyItsOwnStep)
{
    // Has to be announced before the template is shown, because the first failure comes with the
    // first frame.
    expectProblem("probe failed");
    show(R"(Button {
        objectName: "button"; width: 200; height: 200
        onClicked: { a.note("start"); b.note("clicked") }
        Probe { id: a; tag: "a"; failsIn: "start" }
        Probe { id: b; tag: "b" }
    })");
    Probe::news();
    frames();
    tap("button");
    EXPECT_EQ(Probe::news(), "b.start b.clicked");
    // Probe a fails once in its start hook and once when the click handler calls note("start").
    // Neither stops b: its own start still runs, and so does the next statement of the handler.
    EXPECT_EQ(logged("probe failed"), 2);
}

TEST_F(LifecycleTest, PauseStopsTheGameClockButNotTheRealOne)
{
    const Probe* probe = Scene::find<Probe>(show(R"(Item { Probe { tag: "a" } })"));
    step(1);
    // Fixed steps are 0.02 seconds apart, 50 to a second, which is also the tolerance of the clock
    // checks below.
    EXPECT_EQ(probe->fixedSteps, 50);
    Probe::news();

    away(100);
    EXPECT_EQ(Probe::news(), "a.pause a.resume");
    EXPECT_NEAR(Time::now(), 1, 0.02);
    // One second played and 100 away make 101 on the real clock, while the game clock stays at 1.
    EXPECT_NEAR(Time::realNow(), 101, 0.02);
}

TEST_F(LifecycleTest, ALoadSparesOnlyWhatIsKept)
{
    expectProblem("no template");
    show(R"(Item { Probe { tag: "gone" } })");
    Scene::keepAcrossLoads(show(R"(Item { Probe { tag: "kept" } })"));
    frames();
    Probe::news();
    // The load fails for want of a template, yet it still clears the old scene. The kept probe
    // reports nothing at all.
    Scene::load("unknown");
    frames();
    EXPECT_EQ(Probe::news(), "gone.disable gone.destroy");
}

TEST_F(LifecycleTest, EveryKindOfFieldCanBeWired)
{
    const Probe* probe = Scene::find<Probe>(show(R"(Item {
        Probe {
            label: two; labels: [one, two]; peers: [other]; numbers: [3, 4]; place: Qt.vector2d(1, 2)
            sprite: "icons/coin"; sprites: ["icons/chip"]
            part: Component { Label { text: one.text } }
        }
        Probe { id: other }
        Label { id: one; text: "one" }
        Label { id: two; text: "two" }
    })"));
    EXPECT_EQ(probe->label->text(), "two");
    EXPECT_EQ(probe->labels[0]->text(), "one");
    EXPECT_TRUE(probe->peers[0]);
    EXPECT_EQ(probe->numbers, (List<int>{3, 4}));
    // The list holds two numbers, so index 2 lies just past its end and throws.
    EXPECT_THROW(probe->numbers[2], Error);
    EXPECT_EQ(probe->Place, Vec2(1, 2));
    EXPECT_EQ(probe->sprite, Sprite("icons/coin"));
    EXPECT_EQ(probe->sprites[0].name(), "chip");
    // The part is instantiated with no parent but still resolves the id "one" of the template it
    // was written in.
    EXPECT_EQ(probe->part.instantiate<Label>(nullptr)->text(), "one");
    // A value given to the variant takes the place of the binding to one.text.
    EXPECT_EQ(probe->part.variant("other", {{"text", "given"}}).prototype<Label>()->text(), "given");
}

TEST_F(LifecycleTest, ATakenPrototypeComesToLifeAsACopyAndTheNextIsNew)
{
    const Template bar = Template::fromSource(R"(import QtQuick
        import Vantry
        Item { x: 10; Probe { tag: "bar" } })",
                                              "bar");
    QQuickItem* holder = show("Item { x: 100 }");
    Probe::news();
    QQuickItem* prototype = bar.prototype();
    frames();
    // A prototype can be inspected and laid out without its behaviours running, even when frames
    // pass.
    EXPECT_EQ(Probe::news(), "");

    QQuickItem* copy = bar.takePrototype(holder);
    // The first taker gets the prototype itself, so nothing is built twice. It keeps its own x of
    // 10, counted from the holder.
    EXPECT_EQ(copy, prototype);
    EXPECT_EQ(copy->parentItem(), holder);
    EXPECT_EQ(copy->x(), 10);
    EXPECT_TRUE(Scene::isActive(copy));
    EXPECT_EQ(Probe::news(), "bar.create bar.enable");
    frames();
    EXPECT_EQ(Probe::news(), "bar.start");

    // The taken object now lives in the scene, so the template has to make a new prototype and
    // must not hand the old one out again.
    EXPECT_NE(bar.prototype(), copy);
    QQuickItem* second = bar.takePrototype(holder);
    EXPECT_NE(second, copy);
    EXPECT_NE(bar.takePrototype(holder), second);
    EXPECT_EQ(Probe::news(), "bar.create bar.enable bar.create bar.enable");
}

TEST_F(LifecycleTest, CoordinatesPointUpAndSurviveReparenting)
{
    QQuickItem* holder = show("Item { x: 100; y: 100; width: 200; height: 200; scale: 2 }");
    QQuickItem* item = show("Item { width: 50; height: 50 }");
    const Transform transform(item);
    transform.setPosition({0, 100});
    // Positions count upwards from the middle of the scene while item coordinates count downwards,
    // so 100 up means subtracting 100.
    EXPECT_EQ(middleOf(item), Scene::root()->boundingRect().center() - QPointF(0, 100));

    Scene::setParent(item, holder);
    // The holder is offset and scaled by 2, so the local position has to be recalculated for the
    // item to stay where it was.
    EXPECT_NEAR(transform.position().distanceToPoint({0, 100}), 0, 0.01);
    transform.setRotation(90);
    transform.setScale({-1, 1});
    // The point (10, 0) is mirrored to (-10, 0), doubled by the holder to (-20, 0) and turned by
    // 90 degrees to (0, -20), which from (0, 100) leads to (0, 80).
    EXPECT_NEAR(transform.toScene({10, 0}).distanceToPoint({0, 80}), 0, 0.01);
}
