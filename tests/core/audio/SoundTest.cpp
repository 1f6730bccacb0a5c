/*
 * Plays clips of known length through the sound manager and checks volumes, positions and clips as
 * test time is stepped forward. The music tests go through the manager's layers, of which
 * current() gives the one in charge; the object sound tests create players with make() and see how
 * they react to the manager's switches and volume.
 */
#include "core/audio/MusicLayer.h"
#include "core/audio/MusicMixer.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VOSource.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Sounds.h"

namespace {

class SoundTest : public StageTest {
protected:
    void SetUp() override
    {
        start();
        // Stored before GameSound is shown, so that the manager starts with it; the object sounds
        // are later expected at 0.25.
        Preferences::setFloat("SFXVolumn", 0.25f);
        manager = Scene::require<SoundManager>(show("GameSound {}"));
    }
    MusicLayer& current() const { return *manager->GetCurrentMusicLayer(); }
    MusicLayer& playUntilFull(const AudioClip& clip)
    {
        manager->PlayMusic(clip);
        // Long enough for the fade-in to end, so that a test starts from a layer at full volume.
        step(2.1);
        return current();
    }
    template <class T> T& make(const QByteArray& behaviours)
    {
        return *Scene::require<T>(show("Item {" + behaviours + "}"));
    }

    Ref<SoundManager> manager;
    // The steps in the tests depend on these lengths: 5 seconds for a, 3 for b.
    const AudioClip a = clipLasting(5);
    const AudioClip b = clipLasting(3);
};

TEST_F(SoundTest, MusicFadesInAndThenCrossFades)
{
    manager->PlayMusic(a);
    frames();
    step(0.5);
    // Kept as a reference, because current() gives another layer once the second piece starts.
    MusicLayer& old = current();
    EXPECT_NEAR(old.source().volume(), 0.740, 0.001);
    step(1);

    manager->PlayMusic(b);
    frames();
    step(1);
    EXPECT_EQ(current().GetClip(), b);
    // Halfway through the cross-fade the new layer is at 0.740 and the old one at 0.260, which
    // together make 1. Another 1.1 seconds bring it to 2.1, when the old layer has let go of its
    // clip.
    EXPECT_NEAR(current().source().volume(), 0.740, 0.001);
    EXPECT_NEAR(old.source().volume(), 0.260, 0.001);
    step(1.1);
    EXPECT_FALSE(old.GetClip() || old.source().isPlaying());
}

TEST_F(SoundTest, ASyncedPieceWaitsForTheEndOfThePass)
{
    MusicLayer& old = playUntilFull(a);
    manager->PlayMusic(b, true);
    // A synced request leaves the old layer current for a while, so the test waits for the clip to
    // change and then measures how much of the first piece was left.
    waitUntil("the second piece", [&] { return current().GetClip() == b; });

    const int left = a.samples() - old.source().timeSamples();
    EXPECT_THAT(left, testing::AllOf(testing::Gt(700), testing::Le(1000)));
    EXPECT_NEAR(current().source().timeSamples(), a.samples() - left - b.samples() + 1900, 101);
}

TEST_F(SoundTest, MusicThatWasSwitchedOffStartsOver)
{
    playUntilFull(a);
    manager->setMusicEnabled(false);
    step(1.1);
    EXPECT_FALSE(current().source().isPlaying());

    manager->setMusicEnabled(true);
    frames(3);
    EXPECT_EQ(current().GetClip(), a);
    EXPECT_TRUE(current().IsFadingIn());
    // The piece had played for more than two seconds before the switch, so a position this low
    // shows a fresh start and not a resumed one.
    EXPECT_LT(current().source().timeSamples(), 300);
}

TEST_F(SoundTest, AStingSoundsAtOnceAndLeavesTheMusicMuted)
{
    playUntilFull(a);
    manager->PlaySting(b, false);
    frames(2);
    const auto layers = Scene::findAllInChildren<MusicLayer>(manager->item());
    // Looked up by its clip, because the music's layer remains the current one during a sting.
    const MusicLayer* sting = layers.firstWhere([&](MusicLayer* layer) { return layer->GetClip() == b; });
    EXPECT_EQ(sting->source().volume(), 0.5f);

    step(4);
    EXPECT_TRUE(sting->IsStopped());
    EXPECT_EQ(current().source().volume(), 0);
}

TEST_F(SoundTest, AFadeOfNoDurationEndsInItsOwnFrame)
{
    MusicLayer& layer = playUntilFull(a);
    layer.Stop(0);
    Application::instance().frame();
    EXPECT_FALSE(layer.GetClip());
}

TEST_F(SoundTest, APlaylistRepeatsAndCycles)
{
    // Two passes of a last 10 seconds: at 9 the second is still on, at 10 b has taken over, and
    // after b the list begins again.
    make<MusicMixer>("MusicMixer {}").RequestMusic({a, a, b});
    step(9);
    EXPECT_EQ(current().GetClip(), a);
    step(1);
    EXPECT_EQ(current().GetClip(), b);
    waitUntil(
        "the first piece again", [&] { return current().GetClip() == a; }, 6);
}

TEST_F(SoundTest, AnObjectSoundInterruptsOnlyWhenForced)
{
    auto& player = make<VOSource>("VOSource {}");
    player.PlayVO(a);
    // Neither call takes the source from a: the first is not forced, and a one-shot leaves the
    // source's clip alone even when forced.
    player.PlayVO(b);
    player.PlayOneShotVO(b, true);
    EXPECT_EQ(player.source().clip(), a);
    EXPECT_EQ(player.source().volume(), 0.25f);

    // Here the third argument is the pitch, in the next call it is the loop flag. That next call
    // names no pitch or volume, so 2 and 0.75 stay.
    player.PlayVO(b, true, 2.0f, 0.75f);
    player.PlayVO(a, true, true);
    EXPECT_EQ(player.source().clip(), a);
    EXPECT_THAT((std::array{player.source().pitch(), player.source().volume()}), testing::ElementsAre(2, 0.75));
    EXPECT_TRUE(player.source().loop());

    manager->setSFXEnabled(false);
    // With effects switched off even a forced call changes nothing.
    player.PlayVO(b, true);
    EXPECT_EQ(player.source().clip(), a);
}

TEST_F(SoundTest, ASecondRepeatLoopReplacesTheFirst)
{
    auto& player = make<VOSource>("VOSource {}");
    player.PlayLoopDelayVO(a, true, 0.3f);
    player.PlayLoopDelayVO(b, true, 1);
    // The second loop waits 1 second before it plays, so after 1.5 seconds b stands at 0.5.
    step(1.5);
    EXPECT_EQ(player.source().clip(), b);
    EXPECT_NEAR(player.source().time(), 0.5, 0.05);

    // Looping is turned off as well as the sound stopped; the second that follows would reveal a
    // repeat still pending.
    player.setToLoop(false);
    player.Stop();
    step(1);
    EXPECT_FALSE(player.source().isPlaying());
}

TEST_F(SoundTest, ALoopingEffectFollowsTheSwitchWhileActive)
{
    auto& effect = make<SoundEffect>(R"(SoundEffect {} AudioSource { clip: "ui/tick"; loop: true })");
    EXPECT_TRUE(effect.source().isPlaying());
    manager->setSFXEnabled(false);
    EXPECT_FALSE(effect.source().isPlaying());
    manager->setSFXEnabled(true);
    EXPECT_TRUE(effect.source().isPlaying());

    effect.setActive(false);
    EXPECT_FALSE(effect.source().isPlaying());
    effect.setActive(true);
    EXPECT_TRUE(effect.source().isPlaying());
}

} // namespace
