/*
 * Plays short clips and built-in sounds through an audio source and the shared mixer, and checks
 * their positions, lifetimes and decoded data. The source tests move time on with frames, step and
 * away, and read positions in samples, of which a clip of one second has 6000. The last two tests
 * need no stage: one feeds bytes to the WAV reader, the other renders voices straight into a
 * buffer.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Sounds.h"

namespace {

class AudioSourceTest : public StageTest {
protected:
    void SetUp() override
    {
        source = Scene::require<AudioSource>(show("Item { AudioSource {} }"));
        source->setClip(clipLasting(1));
    }
    /// A sound begins at the end of the frame in which it was asked for.
    void playFor(double seconds, float delay = 0)
    {
        source->playDelayed(delay);
        frames();
        step(seconds);
    }

    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PositionFollowsDelayPitchAndLoop)
{
    playFor(0.5, 0.25f);
    // The delay uses up 0.25 s of the 0.5 s, so 0.25 s have sounded: 1500 samples at 6000 a
    // second.
    EXPECT_NEAR(source->timeSamples(), 1500, 1);

    source->setPitch(2);
    source->setLoop(true);
    step(0.5);
    // At double pitch, half a second covers 6000 samples, the whole clip, so the loop comes round
    // to 1500 again.
    EXPECT_NEAR(source->timeSamples(), 1500, 1);

    source->setLoop(false);
    step(0.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, StandsStillInTheBackgroundButNotAtTimeScaleZero)
{
    // Starts at sample 1500; the 0.25 s played at time scale 0 must still bring it to 3000.
    source->setTime(0.25f);
    Time::setScale(0);
    playFor(0.25);
    Time::setScale(1);
    EXPECT_NEAR(source->timeSamples(), 3000, 1);
    away(60);
    EXPECT_NEAR(source->timeSamples(), 3000, 200);
}

TEST_F(AudioSourceTest, OnlyADetachedSoundOutlivesItsObject)
{
    source->play();
    source->playOneShot(clipLasting(1));
    AudioSource::playDetached(clipLasting(1));
    EXPECT_EQ(Mixer::instance().playingCount(), 3);

    source->destroyObject();
    frames();
    EXPECT_EQ(Mixer::instance().playingCount(), 1);
    step(1.1);
    EXPECT_EQ(Mixer::instance().playingCount(), 0);
}

TEST_F(AudioSourceTest, ClipsAreFoundByIdWhileTheyLive)
{
    EXPECT_GT(AudioClip("ui/click").length(), 0);
    const QString id = source->clip().id();
    EXPECT_EQ(AudioClip(id), source->clip());
    // The test keeps only the id, so once the source drops the clip nothing holds it and the id is
    // no longer found.
    source->setClip({});
    EXPECT_FALSE(AudioClip::exists(id));
    // Built-in sounds lie in a folder of their own, and a name cannot reach outside it.
    EXPECT_TRUE(AudioClip::exists("ui/click"));
    EXPECT_FALSE(AudioClip::exists("../sounds/ui/click"));
    EXPECT_FALSE(AudioClip::exists("ui"));
}

TEST_F(AudioSourceTest, ABuiltInSoundIsHeldDecodedOnlyWhilePlaying)
{
    const AudioClip clip("ui/click");
    const int samples = clip.samples();
    EXPECT_GT(samples, 0);
    EXPECT_FALSE(clip.isDecoded());

    // The second pass shows that a sound which was let go is decoded afresh when played again.
    for (int playing = 0; playing < 2; ++playing) {
        source->playOneShot(clip);
        frames();
        EXPECT_TRUE(clip.isDecoded());
        EXPECT_TRUE(source->isPlaying());
        step(clip.length() + 0.1);
        // The source lets go of a sound that has ended when it plays the next.
        source->playOneShot(clipLasting(0.1));
        EXPECT_FALSE(clip.isDecoded());
        EXPECT_EQ(clip.samples(), samples);
    }
    // One from outside cannot be read again.
    EXPECT_TRUE(source->clip().isDecoded());
}

TEST(Wav, ADamagedFileGivesWhatItHoldsOrNothing)
{
    const QByteArray wav = wavOf(10);
    // The header takes 44 bytes and a sample 2, so a file cut to 47 bytes still gives one sample,
    // and one cut inside the header gives none.
    for (int length = 0; length <= wav.size(); ++length)
        EXPECT_EQ(AudioClip::fromBytes(wav.first(length)).samples(), std::max(length - 44, 0) / 2) << length;

    constexpr int k_Encoding = 20, k_Channels = 22, k_Bits = 34;
    for (const int field : {k_Encoding, k_Channels, k_Bits})
        EXPECT_FALSE(AudioClip::fromBytes(QByteArray(wav).replace(field, 1, QByteArray(1, 0))));
}

TEST(Voice, RendersAtTheDeviceRateAndFadesOutWhenStopped)
{
    const auto pcm = std::make_shared<const Pcm>(*Pcm::fromWav(wavOf(60)));
    Voice once(pcm, 0, 0.01f);
    once.adjust(0.5f, 1, false);
    once.cue();
    // The voice adds to what the buffer holds. At 12,000 frames a second the delay of 0.01 s is
    // 120 frames, and 60 samples at 6000 a second fill 120 more, so only frames 120 to 239 rise,
    // from 0.125 to 0.375.
    std::vector<float> mix(300, 0.125f);
    EXPECT_FALSE(once.render(mix, 12'000));
    EXPECT_THAT((std::array{mix[115], mix[125], mix[235], mix[245]}), testing::ElementsAre(0.125, 0.375, 0.375, 0.125));

    Voice looping(pcm, 0, 0);
    looping.adjust(1, 1, true);
    looping.cue();
    EXPECT_TRUE(looping.render(mix, 12'000));
    looping.stop();
    mix.assign(300, 0);
    // A stopped voice gets one more render, which starts near full level and reaches zero within
    // the buffer, so that the sound does not break off abruptly.
    EXPECT_FALSE(looping.render(mix, 12'000));
    EXPECT_GT(mix.front(), 0.45);
    EXPECT_EQ(mix.back(), 0);
}

} // namespace
