/*
 * Exercises the effect layers: how requests share one waiting spinner, how a sequence plays in
 * turn, and how flights of coins and trophies start, arrive and go. A test adds effects by name,
 * moves time on, and then looks at the scene, at the positions of images or at the words that
 * callbacks left in heard. The scene starts out empty, so the tagged object that a flight looks
 * for exists only if the test shows it.
 */
#include "core/events/LobbyEvents.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "tests/ui/LayersTest.h"
#include "ui/effects/CoinsEffect.h"
#include "ui/effects/CommonEffect.h"
#include "ui/effects/UIFloatLoading.h"

using testing::ElementsAre;

namespace {

struct EffectsTest : LayersTest {
    static QQuickItem* add(const QString& name) { return effects().Add(name, eEffectLayer::PopupEffect); }
    QQuickItem* showTagged(const QByteArray& tag)
    {
        // The tag is pasted into QML source between single quotes, so it must not hold one itself.
        return show("Item { x: 900; y: 60; width: 80; height: 80; Tag { tag: '" + tag + "' } }");
    }
    // Without an image of that source the result is the largest float, so a check for a small
    // distance fails instead of passing when there is no coin.
    static float distanceOfNearest(const QQuickItem* effect, const QString& picture, Vec2 to)
    {
        float nearest = std::numeric_limits<float>::max();
        for (Image* image : Scene::findAllInChildren<Image>(effect)) {
            if (image->source() == picture)
                nearest = std::min(nearest, Transform(image).position().distanceToPoint(to));
        }
        return nearest;
    }
};

} // namespace

TEST_F(EffectsTest, OneSpinnerBlocksTheScreenWhileAnyRequestIsOpen)
{
    // It lies behind the layers, so whether a finger reaches it tells whether the spinner blocks
    // the screen.
    const QQuickItem* button = show("Button { width: 200; height: 200; z: -1 }");
    // A removal with nothing open must not be counted. If it took the count to -1, the two adds
    // and one removal below would end at 0 and leave no spinner.
    effects().removeByName("effect_wait");
    effects().AddEffect("effect_wait");
    effects().AddEffect("effect_wait");
    effects().removeByName("effect_wait");
    frames();
    // Two adds less one removal leave one request open. Both shared one spinner, so there is no
    // second one under a numbered name.
    EXPECT_TRUE(find("effect_wait"));
    EXPECT_FALSE(find("effect_wait#1"));
    EXPECT_FALSE(isReachable(button));

    // A request that follows a reply in the same frame keeps a spinner.
    effects().removeByName("effect_wait");
    effects().AddEffect("effect_wait");
    frames();
    EXPECT_TRUE(effects().IsEffectActive("effect_wait"));

    effects().removeByName("effect_wait");
    frames();
    EXPECT_TRUE(isReachable(button));
}

TEST_F(EffectsTest, RemovalByNameClearsBothLayers)
{
    add("effect_loader");
    effects().Add("effect_loader", eEffectLayer::NormalEffect);
    effects().AddEffect("effect_wait");
    // One call has to take the copies in both the popup layer and the normal one, and leave the
    // spinner alone.
    effects().removeByName("effect_loader");
    frames();
    EXPECT_FALSE(effects().IsEffectActive("effect_loader"));
    EXPECT_TRUE(effects().IsEffectActive("effect_wait"));

    effects().removeAll();
    // The count has to go with the effects, or a spinner added later would need one removal too
    // many.
    EXPECT_EQ(effects().WaitEffectCount, 0);
}

TEST_F(EffectsTest, ASequencePlaysInTurnAndThenTellsItsTarget)
{
    // Each piece destroys itself after 0.5 s, so 0.4 s falls within the first one and 0.8 s within
    // the second.
    const auto brief = [](const QString& name) {
        return Template::fromSource("import QtQuick; import Vantry; Item { DestroyTime { time: 0.5 } }", name);
    };
    QQuickItem* target = show("Item { function done() { objectName = 'told' } }");
    // The start index of 1 passes over the first template, which must not be made at all.
    effects().addSequance({brief("skipped"), brief("one"), brief("two")}, 1, target, "done", eEffectLayer::PopupEffect);
    step(0.4);
    EXPECT_TRUE(find("one") && !find("two") && !find("skipped"));
    step(0.4);
    EXPECT_TRUE(find("two") && !find("told"));
    // The target renames itself when done() is called, so finding it under the new name proves the
    // call.
    wait("told", 0.5);
}

TEST_F(EffectsTest, TheFirstCoinToReachTheBalanceStartsTheCount)
{
    const Vec2 balance = Transform(showTagged("CoinBalance")).position();
    const QQuickItem* effect = add("effect_popup_coins");
    Events::instance().AddListener<CoinsOnPopupCloseAnimationStarted>(&effects(), [&] {
        // Measured inside the listener, at the moment of the event, because the coin may have
        // moved on or gone by the next frame.
        heard.append("count");
        EXPECT_LT(distanceOfNearest(effect, "icons/coin", balance), 1);
    });
    step(0.7);
    EXPECT_TRUE(heard.empty());
    waitGone("effect_popup_coins", 1.3);
    // A single word also shows that the coins arriving later do not raise the event again.
    EXPECT_THAT(heard, ElementsAre("count"));
}

TEST_F(EffectsTest, CoinsFlyBetweenTheTwoPointsTheirCallerSets)
{
    const QQuickItem* effect = add("effect_start_end_coins");
    Scene::require<SimpleCoinsEffect>(effect)->Init({-400, 100}, {400, 100}, 2);
    step(1);
    // Half way from x = -400 to x = 400 is 0, with y staying at 100, so a coin must be near that
    // point after 1 s.
    EXPECT_LT(distanceOfNearest(effect, "icons/coin", {0, 100}), 20);
    step(2.6);
    // At 3.6 s the effect is still there, and it has to be gone by 4.0 s.
    EXPECT_TRUE(find("effect_start_end_coins"));
    waitGone("effect_start_end_coins", 0.4);
}

TEST_F(EffectsTest, ATrophyFlightCallsBackOnce)
{
    showTagged("TrophyBalance");
    Scene::require<CommonEffect>(add("effect_popup_trophy"))->OnFirstObjArrive(note("arrived"));
    waitGone("effect_popup_trophy", 2);
    // A callback for each object that arrives would leave more than one word.
    EXPECT_THAT(heard, ElementsAre("arrived"));
}

TEST_F(EffectsTest, EveryFlightEndsEvenOnAScreenWithoutItsTarget)
{
    for (const char* name : {"effect_coins", "effect_popup_chips", "effect_popup_trophy", "effect_popup_doubleXp",
                             "effect_fly_free_card"}) {
        // No tagged object is shown in this test, so these flights find no place to go to and must
        // still end in time.
        ASSERT_TRUE(add(name));
        waitGone(name, 2.5);
    }
}

TEST_F(EffectsTest, AFlightEndsWhenItsStartObjectGoesUnderIt)
{
    QQuickItem* origin = showTagged("Gift");
    auto* coins = Scene::require<CoinsEffect>(add("effect_coins"));
    coins->m_StartObjectLabel = "Gift";
    coins->m_PathList.clear();
    // Lets the flight get under way, so that its origin disappears during it and not before.
    frames(3);
    Scene::destroy(origin);
    waitGone("effect_coins", 2.5);
}

TEST_F(EffectsTest, TheProgressBarGoesOnFromWhereItWas)
{
    auto* bar = Scene::require<UIFloatLoading>(show(
        "ProgressBar { id: b; objectName: 'bar'; UIFloatLoading { m_FillIcon: b.gauge; m_TextProcess: b.label } }"));
    bar->MoveFloat(1, 1);
    step(0.5);
    const float reached = bar->m_FillIcon->fillAmount();
    bar->MoveFloat(0.25f, 2);
    frames(2);
    // Two frames into the second move the bar must still be near the value it had reached, not
    // jump to 0 or to the first goal of 1.
    EXPECT_NEAR(bar->m_FillIcon->fillAmount(), reached, 0.05);
    step(2);
    EXPECT_EQ(text("bar"), "25%");
    // The two frames and 2 s together outlast the move, so the bar rests exactly on its goal.
    EXPECT_FLOAT_EQ(bar->m_FillIcon->fillAmount(), 0.25f);
}
