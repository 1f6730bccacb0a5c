/*
 * Puts a wheel disc into a popup built from QML text and drives it with simulated time. Each test
 * hands over the values first, then calls InitUI to lay out the labels, and only then spins or
 * closes. Results are read from the disc's angle, from its two label maps (value to angle, and
 * angle to label) and from the popup's closed state. The free and the paid disc share this scene
 * and differ in where an unknown value stops them.
 */
#include "economy/wheels/HourlyWheelScript.h"
#include "engine/widgets/Controls.h"
#include "tests/support/Fixtures.h"
#include "ui/popups/BasicPopup.h"

#include <QQuickItem>

namespace {

using HourlyBonus::HourlyPaidWheelScript;
using HourlyBonus::HourlyWheelScript;

// The value at index i is (i + 1) * 100, which lets the tests work out a label's index from its
// value.
List<qint64> valuesUpTo(int count)
{
    List<qint64> values;
    for (int i = 1; i <= count; ++i)
        values.push_back(i * 100);
    return values;
}

/// A disc in a popup, with its stopper, as the wheel popups have it.
class WheelDiscTest : public StageTest {
protected:
    // The QML type name comes from the class's meta object with its namespace cut off, so one
    // scene serves both discs. Text in extra lands inside the disc's braces and may use the ids
    // declared around it, such as mask and outline.
    template <class Disc = HourlyWheelScript> Disc& makeDisc(const QByteArray& extra = {})
    {
        root = show(R"(
            Item {
                BasicPopup {}
                Item { id: stopper; objectName: "stopper" }
                Item {
                    objectName: "disc"
                    width: 800; height: 800
                    )" +
                    QByteArray(Disc::staticMetaObject.className()).replace("HourlyBonus::", "") +
                    R"( {
                        m_Font: Component { Label {} }
                        m_Stopper: stopper
                        )" +
                    extra + R"(
                    }
                    Item { id: maskItem; Group { id: mask } }
                    Item { id: outline; visible: false; objectName: "outline" }
                }
            })");
        return *Scene::require<Disc>(Scene::findChild(root, "disc"));
    }

    QQuickItem* root = nullptr;
};

} // namespace

TEST_F(WheelDiscTest, LabelsStandAtWholeDegreeSlicesAndAValueShownTwiceMapsToItsLastLabel)
{
    // The slice is 360 / count cut to whole degrees, and labels stand half a degree further apart
    // than that: 360 / 17 is 21.2, so the slice is 21 and the step 21.5. The last of 17 labels
    // would stand at 21.25 + 21.5 * 16 = 365.25 and wraps to 5.25.
    struct Case {
        int count;
        int anglePerSlice;
        float firstAngle;
        float step;
    };
    for (const Case& each : {Case{16, 22, 22.25f, 22.5f}, Case{17, 21, 21.25f, 21.5f}, Case{10, 36, 29.25f, 36.5f}}) {
        SCOPED_TRACE(each.count);
        HourlyWheelScript& disc = makeDisc();
        disc.setSpinValues(valuesUpTo(each.count));
        disc.InitUI();
        EXPECT_EQ(disc.AnglePerSlice(), each.anglePerSlice);
        for (int i = 0; i < each.count; ++i)
            EXPECT_NEAR(disc.Labels().value((i + 1) * 100), std::fmod(each.firstAngle + each.step * i, 360.0f), 1e-3);
        EXPECT_EQ(disc.LabelObjects().count(), each.count);
    }

    HourlyWheelScript& disc = makeDisc();
    // 500 is there twice, but the map from values holds one angle for each value. The later label
    // replaces the earlier one, while the map of label objects is keyed by angle.
    disc.setSpinValues({500, 100, 500});
    disc.InitUI();
    EXPECT_NEAR(disc.Labels().value(500), disc.LabelObjects().lastKey(), 1e-3);
}

TEST_F(WheelDiscTest, ASpinEndsWithTheValuesLabelAtTheTopAfterSixSecondsKnockingTheStopper)
{
    HourlyWheelScript& disc = makeDisc();
    disc.setSpinValues(valuesUpTo(16));
    disc.InitUI();
    int started = 0, finished = 0;
    disc.StartSpinning.add(&disc, [&] { ++started; });
    disc.FinishedSpinning.add(&disc, [&] { ++finished; });
    step(0.1);

    disc.StartSpin(500);
    // Knocks turn the stopper to negative angles, so the minimum is the strongest. It is sampled
    // after every frame because a look at the end could miss them.
    float mostKnock = 0;
    QQuickItem* stopper = Scene::findChild(root, "stopper");
    // 340 frames are about 5.67 seconds, just short of the end. The half second after the loop
    // takes the spin past six.
    for (int frame = 0; frame < 340; ++frame) {
        step(1.0 / 60);
        mostKnock = std::min(mostKnock, Transform(stopper).rotation());
    }
    EXPECT_FALSE(disc.IsStoped());
    step(0.5);
    EXPECT_TRUE(disc.IsStoped());
    // 500 is the fifth value, so its label stands at 22.25 + 22.5 * 4 = 112.25 degrees. 1440 adds
    // four full turns, which DiscAngle keeps instead of wrapping.
    EXPECT_NEAR(disc.DiscAngle(), 22.25f + 22.5f * 4 + 1440, 1e-2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_LT(mostKnock, -5) << "the pegs knock the stopper on the way";
}

TEST_F(WheelDiscTest, AValueWithoutALabelStopsTheFreeDiscOnItsLastTarget)
{
    HourlyWheelScript& disc = makeDisc();
    disc.setSpinValues(valuesUpTo(16));
    disc.InitUI();
    disc.StartSpin(123456);
    step(7);
    // The four turns are made as usual, but the end is 99 degrees, which is no label's angle in
    // this layout.
    EXPECT_NEAR(disc.DiscAngle(), 99 + 1440, 1e-2);

    // This sets the angle at once, with no turns added and no time needed: the third label is at
    // 67.25.
    disc.SetStartOnLabel(300);
    EXPECT_NEAR(disc.DiscAngle(), 22.25f + 22.5f * 2, 1e-3);
}

TEST_F(WheelDiscTest, HurryingEndsTheSpinSoonerAndClosingWaitsForItsEnd)
{
    HourlyWheelScript& disc = makeDisc();
    disc.setSpinValues(valuesUpTo(16));
    disc.InitUI();
    auto* popup = Scene::require<BasicPopup>(root);
    // Hurrying with no spin under way has to leave the next spin able to start and run.
    disc.CompleteSpinAni();
    disc.StartSpin(200);
    step(0.1);
    // A close during the spin is refused. The popup goes only when it is asked again after the
    // disc has stopped.
    disc.OnClose();
    EXPECT_FALSE(popup->hasClosed());
    disc.CompleteSpinAni();
    // One second is enough after hurrying, against six for a full spin.
    step(1);
    EXPECT_TRUE(disc.IsStoped());
    disc.OnClose();
    EXPECT_TRUE(popup->hasClosed());
}

TEST_F(WheelDiscTest, AWheelWithoutValuesClosesItsPopup)
{
    HourlyWheelScript& disc = makeDisc();
    disc.setSpinValues({});
    // InitUI itself closes the popup and reports the problem, so no spin is needed to get there.
    disc.InitUI();
    EXPECT_TRUE(Scene::require<BasicPopup>(root)->hasClosed());
    expectProblem("a wheel without values");
}

TEST_F(WheelDiscTest, ThePaidDiscLandsOnSomeLabelForAnUnknownValueAndOutlinesIt)
{
    auto& disc = makeDisc<HourlyPaidWheelScript>("m_Mask: mask; m_WinOutline: outline");
    disc.setSpinValues(valuesUpTo(16));
    disc.InitUI();
    step(0.1);
    disc.StartSpin(999999);
    step(7.5);
    // The test has to stop here on null: the lookup below falls back to null too, and the two
    // would compare equal.
    ASSERT_TRUE(disc.WinLabel());
    const float angle = std::fmod(disc.DiscAngle(), 360.0f);
    // The lookup is by exact float key, so the disc must rest precisely on a label's angle once
    // the full turns are taken off.
    EXPECT_EQ(disc.LabelObjects().value(angle, nullptr).get(), disc.WinLabel());
    EXPECT_TRUE(Scene::findChild(root, "outline")->isVisible());
    EXPECT_TRUE(disc.IsStoped());
}
