/*
 * Tests the small parts around the wheels: the hourly widget's faces and day indicators, the
 * glowing wedges, the cooldown, the loyalty level-up effect and the happy hour gauge. Each is
 * built from a short QML scene, found through Scene, and driven by direct calls, shared events and
 * simulated time. The hourly scene wires its presenters together by id, and the tests then look at
 * which named items are active. The gauge is different: it listens for the login event and may
 * remove itself.
 */
#include "core/events/ConnectionEvents.h"
#include "core/events/MachineEvents.h"
#include "economy/happyhour/HappyHourController.h"
#include "economy/hourly/HourlyBonusViewPresentor.h"
#include "economy/loyalty/LoyaltyEffects.h"
#include "economy/wheels/WheelScreens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "tests/support/Fixtures.h"

#include <QQuickItem>

namespace {

using HourlyBonus::eHourlyButtonState;
using HourlyBonus::HourlyBonusViewPresentor;

using WheelPiecesTest = StageTest;

/// The hourly widget's faces and three day indicators, without the controller.
struct HourlyFacesTest : StageTest {
    void SetUp() override
    {
        // The base has to be set up first, since show() puts the scene on what it prepares.
        StageTest::SetUp();
        // Ids only connect the parts inside the QML text. The tests find items by objectName, so
        // whatever they look up needs one as well. The third day has no "On" child, because its
        // arrow presenter knows only two faces.
        root = show(R"(
            Item {
                HourlyBonusViewPresentor {
                    m_CollectButton: collect; m_TimerButton: timer; m_SpinButton: spin; m_DayIndicatorParent: days
                    m_Wheel: wheel; m_WheelSpin: wheelSpin
                }
                Item { id: wheel }
                Item { id: wheelSpin }
                Item { objectName: "collect"; WheelCollectViewPresentor { id: collect } }
                Item { objectName: "spin"; WheelSpinViewPresentor { id: spin } }
                Item { objectName: "holder"; WheelTimerViewPresentor { id: timer; timer: label } Label { id: label } }
                Item {
                    id: days
                    objectName: "days"
                    Item { objectName: "day1"; HourlyDayIndicatorViewPresenter { m_DayNumber: 1 } Item { objectName: "Off" } Item { objectName: "Ready" } Item { objectName: "On" } }
                    Item { objectName: "day2"; HourlyDayIndicatorViewPresenter { m_DayNumber: 2 } Item { objectName: "Off" } Item { objectName: "Ready" } Item { objectName: "On" } }
                    Item { objectName: "day3"; HourlyDayArrowIndicatorViewPresenter { m_DayNumber: 3 } Item { objectName: "Off" } Item { objectName: "Ready" } }
                }
            })");
        view = Scene::require<HourlyBonusViewPresentor>(root);
    }

    // Gives one word for each day, such as "On Ready Off". The word is the name of the day's last
    // active child, or "-" if none is active.
    QString days() const
    {
        QStringList shown;
        for (const char* day : {"day1", "day2", "day3"}) {
            QString state = "-";
            for (QQuickItem* child : Scene::children(Scene::findChild(root, day)))
                state = Scene::isActiveSelf(child) ? child->objectName() : state;
            shown.append(state);
        }
        return shown.join(' ');
    }

    bool shown(const char* name) const { return Scene::isActiveSelf(Scene::findChild(root, name)); }

    QQuickItem* root = nullptr;
    HourlyBonusViewPresentor* view = nullptr;
};

} // namespace

TEST_F(HourlyFacesTest, DayIndicatorsFollowTheCollectsAndAnArrowShowsALitDayAsReady)
{
    struct Case {
        bool ready;
        int day;
        const char* expected;
    };
    // Ready lights the days before the given one and marks that day as ready, while collected
    // lights the given day as well. Collected 3 reads "On On Ready" because the arrow has no lit
    // face. Day 4 is past the last indicator and day 0 before the first, and both must be
    // accepted. All cases run on one view, so they also show that a lit day can go dark again.
    for (const Case& each :
         {Case{false, 1, "On Off Off"}, Case{true, 2, "On Ready Off"}, Case{true, 1, "Ready Off Off"},
          Case{false, 3, "On On Ready"}, Case{true, 4, "On On Ready"}, Case{false, 0, "Off Off Off"}}) {
        SCOPED_TRACE(each.expected);
        if (each.ready)
            view->SetDayIndicatorsReady(each.day);
        else
            view->SetDayIndicatorsCollected(each.day);
        EXPECT_EQ(days(), each.expected);
    }
}

TEST_F(HourlyFacesTest, EachStateShowsOneFaceAndTheTimerKeepsTheDays)
{
    // The order of the states matters: each step must also hide what the one before it showed, and
    // the last one depends on the spin face still being there.
    view->SetState(eHourlyButtonState::Timer);
    EXPECT_TRUE(shown("holder") && shown("days"));
    EXPECT_FALSE(shown("collect") || shown("spin"));

    view->SetState(eHourlyButtonState::Collect);
    EXPECT_TRUE(shown("collect"));
    EXPECT_FALSE(shown("spin") || shown("holder") || shown("days"));

    view->SetState(eHourlyButtonState::Spin);
    EXPECT_TRUE(shown("spin"));
    EXPECT_FALSE(shown("collect") || shown("holder"));

    // Only the stored state changes here, so the face left by Spin stays visible.
    view->SetState(eHourlyButtonState::Default);
    EXPECT_TRUE(shown("spin")) << "the default state changes no face";
    EXPECT_EQ(view->CurrentButtonState(), eHourlyButtonState::Default);
}

TEST_F(WheelPiecesTest, DayIndicatorsMadeWhenTheirRowIsFirstShownTakeTheDayAlreadyShown)
{
    // MadeWhenShown starts hidden, so its row and both day presenters do not exist yet when the
    // view is first used.
    QQuickItem* root = show(R"(
        Item {
            HourlyBonusViewPresentor {
                m_CollectButton: collect; m_TimerButton: timer; m_SpinButton: spin; m_DayIndicatorParent: days
                m_Wheel: wheel
            }
            Item { id: wheel }
            Item { WheelCollectViewPresentor { id: collect } }
            Item { WheelSpinViewPresentor { id: spin } }
            Item { WheelTimerViewPresentor { id: timer; timer: label } Label { id: label } }
            MadeWhenShown {
                id: days
                visible: false
                Row {
                    Item { objectName: "day1"; HourlyDayIndicatorViewPresenter { m_DayNumber: 1 } Item { objectName: "Off" } Item { objectName: "Ready" } Item { objectName: "On" } }
                    Item { objectName: "day2"; HourlyDayIndicatorViewPresenter { m_DayNumber: 2 } Item { objectName: "Off" } Item { objectName: "Ready" } Item { objectName: "On" } }
                }
            }
        })");
    auto* view = Scene::require<HourlyBonusViewPresentor>(root);
    // Names the active child of one day. It may be called only once the row exists, since it looks
    // inside the day's item.
    const auto shownFace = [root](const char* day) {
        QString face = "-";
        for (QQuickItem* child : Scene::children(Scene::findChild(root, day)))
            face = Scene::isActiveSelf(child) ? child->objectName() : face;
        return face;
    };
    view->SetState(eHourlyButtonState::Collect);
    // No indicator exists to receive this, so the view has to keep the day until the row is made.
    view->SetDayIndicatorsReady(2);
    EXPECT_FALSE(Scene::findChild(root, "day1")) << "the row is made only when shown";

    view->SetState(eHourlyButtonState::Timer);
    // Showing the timer makes the row, and the new indicators must start from the kept day 2: day
    // 1 lit, day 2 ready.
    EXPECT_EQ(shownFace("day1") + " " + shownFace("day2"), "On Ready");
    // From now on the indicators exist, and a change has to reach them directly.
    view->SetDayIndicatorsCollected(2);
    EXPECT_EQ(shownFace("day1") + " " + shownFace("day2"), "On On");
}

TEST_F(WheelPiecesTest, TheBlackWedgesGlowBackAndForthAndAWedgeTheRingLacksIsSkipped)
{
    // The literal needs its own delimiter, because names such as "Inner (0)" contain a bracket
    // followed by a quote, which would end a plain raw string.
    QQuickItem* ring = show(R"qml(
        Item {
            BlackInner { m_EffectSprites: ["fx/star", "fx/sparkle", "fx/glow", "fx/ring"] }
            Item { objectName: "Inner (0)"; visible: false; Image { objectName: "EffectImage" } }
            Item { objectName: "Inner (1)"; visible: false; Image { objectName: "EffectImage" } }
        })qml");
    auto* inner = Scene::require<BlackInner>(ring);
    // The ring has only wedges 0 and 1. The numbers 7 and -1 must be passed over without
    // disturbing wedge 1 or lighting wedge 0.
    inner->SetInnerAngle({1, 7, -1});
    EXPECT_TRUE(Scene::isActiveSelf(Scene::findChild(ring, "Inner (1)")));
    EXPECT_FALSE(Scene::isActiveSelf(Scene::findChild(ring, "Inner (0)")));

    const QStringList sprites{"fx/star", "fx/sparkle", "fx/glow", "fx/ring"};
    QList<int> frames;
    // Eight steps cover a whole swing and the start of the next. The sprites run 0 to 3 and back,
    // and each end is shown once, not twice, so the pattern repeats after six steps.
    for (int i = 0; i < 8; ++i) {
        inner->Step();
        // A sprite that is not in the list would give -1 here and fail the comparison.
        frames.append(sprites.indexOf(inner->EffectList()[1]->source()));
    }
    EXPECT_EQ(frames, (QList<int>{0, 1, 2, 3, 2, 1, 0, 1}));
}

TEST_F(WheelPiecesTest, TheCooldownCountsDownFromItsWholeSecondsAndThenOffersTheWheel)
{
    QQuickItem* prompt = show(R"(
        Item { PaidWheelTimerPrompt { m_TimerText: time; m_WedgeText: wedge } Label { id: time; objectName: "time" } Label { id: wedge } })");
    auto* timer = Scene::require<PaidWheelTimerPrompt>(prompt);
    int completed = 0;
    timer->OnComplete = [&] { ++completed; };
    // The cast cuts 90.7 to 90 seconds, hence the first text of one minute thirty.
    timer->SetTimer(static_cast<int>(90.7));
    auto* label = qobject_cast<Label*>(Scene::findChild(prompt, "time"));
    EXPECT_EQ(label->text(), "00:01:30");
    step(10.05);
    EXPECT_EQ(label->text(), "00:01:20");
    // 10.05 + 80.5 makes 90.55 seconds, and the end is still not reported half a second after
    // zero. One more second must bring the callback, exactly once.
    step(80.5);
    EXPECT_EQ(completed, 0);
    step(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(WheelPiecesTest, ALoyaltyLevelUpReportsItsEndOnceWithFifteenStars)
{
    // The variable cannot be called show, because that name would hide the method called in its
    // own initializer.
    QQuickItem* show_ = show(R"(
        Item {
            LoyaltyLevelUpEffect {
                m_IconBefore: before; m_IconAfter: after; m_Shine: shine; m_Beam: beam
                m_Star: Component { Image { objectName: "star"; visible: false } }
                lights: [a, b, c]
            }
            GameAssets {}
            Image { id: before } Image { id: after; opacity: 0 } Image { id: shine; opacity: 0 }
            Item { Group { id: beam } }
            Item { id: a; visible: false } Item { id: b; visible: false } Item { id: c; visible: false }
        })");
    auto* effect = Scene::require<LoyaltyLevelUpEffect>(show_);
    int completed = 0;
    effect->AnimationComplete.add(effect, [&] { ++completed; });
    step(0.1);
    effect->StartAnimation();
    // The end has to come between 1.45 and 1.95 seconds after the start. The two further seconds
    // show that it is not reported again.
    step(1.45);
    EXPECT_EQ(completed, 0);
    step(0.5);
    EXPECT_EQ(completed, 1);
    step(2);
    EXPECT_EQ(completed, 1);
    // The stars are made from the m_Star component as direct children of the root, and they are
    // still there when the effect is over. Each matching name adds one to the sum.
    int stars = 0;
    for (QQuickItem* child : Scene::children(show_))
        stars += child->objectName() == "star";
    EXPECT_EQ(stars, 15);
}

namespace {

// Sets up a gauge for a login to keep or remove. A test raises the login table as an event and
// then asks whether the gauge can still be found.
struct HappyHourTest : StageTest {
    void SetUp() override
    {
        StageTest::SetUp();
        gauge = show(R"(
            Item {
                objectName: "gauge"
                HappyHourController {
                    parentArrow: arrow; mask: fill; lightBG: light; leftWing: left; rightWing: right
                    bonusTemplate: Component { Item { Group {} Label {} } }
                }
                VOSource {}
                Item { Group { id: arrow } } Item { id: fill } Item { id: light } Item { id: left } Item { id: right }
            })");
        step(0.05);
    }

    void logIn(const Dict& table)
    {
        // The event goes through the shared Events instance, not to the gauge itself. The short
        // step after it gives the gauge time to react before a test looks.
        Events::instance().Raise(ServerLoginEvent(table));
        step(0.05);
    }
    // Asks the scene by name and leaves the gauge pointer alone, since the item behind it may be
    // destroyed by then.
    bool isGone() const { return !find("gauge"); }

    // A UTC time as ISO text, the given number of hours from now. Negative hours lie in the past
    // and fractions are allowed, as the sum is made in seconds.
    static QString inHours(double hours) { return Time::utcNow().addSecs(qint64(hours * 3600)).toString(Qt::ISODate); }

    QQuickItem* gauge = nullptr;
};

} // namespace

TEST_F(HappyHourTest, ARoomsEmptyLoginRemovesTheGauge)
{
    // An empty table carries neither a window nor machines, and the gauge must not stay for it.
    logIn({});
    EXPECT_TRUE(isGone());
}

TEST_F(HappyHourTest, TheGaugeStaysOnlyForAListedMachineInsideItsWindow)
{
    // Machine 0 is the one the gauge compares with here. The list {7} leaves it out, {0} has it
    // but starts an hour from now, and {0, 7} has it with a window from an hour ago to an hour
    // ahead.
    struct Case {
        const char* what;
        Array machines;
        double startsIn, endsIn;
        bool stays;
    };
    for (const Case& each : {Case{"unlisted", {7}, -1, 1, false}, Case{"not begun", {0}, 1, 2, false},
                             Case{"inside", {0, 7}, -1, 1, true}}) {
        SCOPED_TRACE(each.what);
        // Each case needs a new gauge, because a login that fails the check removes the old one.
        SetUp();
        logIn({{"happy_hour_start_time", inHours(each.startsIn)},
               {"happy_hour_end_time", inHours(each.endsIn)},
               {"happy_hour_min_bet", 500},
               {"happy_hour_machines", each.machines}});
        EXPECT_EQ(isGone(), !each.stays);
    }
}
