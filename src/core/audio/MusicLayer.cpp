/*
 * Drives one audio source through a state machine: the public calls set a state and a fade, and
 * onFrame steps the volume and moves on when the fade ends. Preload leaves the source running at
 * volume 0 until Play fades it in. While fading in or playing, each frame also compares sample
 * positions to count the passes, which SoundManager and MusicMixer use for their timing.
 */
#include "core/audio/MusicLayer.h"

#include "engine/audio/AudioSource.h"

REGISTER_QML_TYPE(MusicLayer)

void MusicLayer::onCreate()
{
    m_AudioSource = require<AudioSource>();
}

void MusicLayer::Preload(const AudioClip& clip, bool loop, float volume)
{
    m_volume = volume;
    // The fade in starts from here, because beginFade, unlike beginFadeFromHere, leaves the start
    // volume as it stands.
    m_startVolume = 0;
    m_numberOfPlays = 0;
    m_lastSamples = 0;
    source().setVolume(0);
    source().setClip(clip);
    source().setLoop(loop);
    source().play();
    m_state = State::WaitingToPlay;
}

void MusicLayer::Play(float fadeDuration, int startSample)
{
    const int length = GetClip().samples();
    source().setTimeSamples(length > 0 ? startSample % length : 0);
    m_numberOfPlays = startSample < length / 2 ? 1 : 0;
    // Kept unwrapped on purpose of the count: with a clip of 100000 samples and a start at 101000,
    // playback begins at 1000 with 0 passes, and the next countPasses sees the fall from 101000
    // and counts the new pass.
    m_lastSamples = startSample;
    Play(fadeDuration);
}

void MusicLayer::Play(float fadeDuration)
{
    beginFade(State::FadingIn, fadeDuration);
}

void MusicLayer::Stop(float fadeDuration)
{
    beginFadeFromHere(State::FadingOutToStop, fadeDuration);
}

void MusicLayer::Pause(float fadeDuration)
{
    if (IsFadingInOrPlaying())
        beginFadeFromHere(State::FadingOutToPause, fadeDuration);
}

void MusicLayer::Duck(float fadeDuration, float volume)
{
    if (!IsFadingInOrPlaying())
        return;
    m_volume = volume;
    beginFadeFromHere(State::FadingOutToDuck, fadeDuration);
}

void MusicLayer::Mute()
{
    m_state = State::Muted;
    source().setVolume(0);
}

void MusicLayer::SetVolume(float volume)
{
    m_volume = volume;
    if (IsFadingInOrPlaying())
        source().setVolume(volume);
}

bool MusicLayer::IsWaitingToPlay() const
{
    // A clip that does not loop can run out before Play, and then no longer counts as waiting.
    return m_state == State::WaitingToPlay && source().isPlaying();
}

AudioClip MusicLayer::GetClip() const
{
    return source().clip();
}

void MusicLayer::onFrame()
{
    switch (m_state) {
    case State::FadingIn:
        if (stepFade(m_volume))
            m_state = State::Playing;
        countPasses();
        break;
    case State::Playing:
        if (source().isPlaying() || source().loop())
            countPasses();
        else
            m_state = State::None;
        break;
    case State::FadingOutToStop:
        if (stepFade(0)) {
            source().stop();
            // With the clip cleared, GetClip no longer matches a piece that has ended.
            source().setClip({});
            m_state = State::None;
        }
        break;
    case State::FadingOutToPause:
    case State::FadingOutToDuck:
        // The source keeps running after either fade, so the layer can report that it is waiting
        // to play again.
        if (stepFade(m_state == State::FadingOutToDuck ? m_volume : 0))
            m_state = State::WaitingToPlay;
        break;
    case State::None:
    case State::WaitingToPlay:
    case State::Muted: break;
    }
}

void MusicLayer::beginFade(State state, float duration)
{
    m_fadeDuration = duration;
    m_fadeStartTime = static_cast<float>(Time::realNow());
    m_state = state;
}

void MusicLayer::beginFadeFromHere(State state, float duration)
{
    m_startVolume = source().volume();
    beginFade(state, duration);
}

bool MusicLayer::stepFade(float target)
{
    const float elapsed = static_cast<float>(Time::realNow()) - m_fadeStartTime;
    // A duration of 0 ends the fade at the next frame and keeps the division below from dividing
    // by zero.
    if (m_fadeDuration <= 0 || elapsed > m_fadeDuration) {
        source().setVolume(target);
        return true;
    }
    // The curve runs from 0 to 1 but is steep at first: halfway through the time it gives
    // log10(5.5), about 0.74 of the way to the target.
    const float covered = std::log10(1 + 9 * Math::clamp01(elapsed / m_fadeDuration));
    source().setVolume(Math::lerp(m_startVolume, target, covered));
    return false;
}

void MusicLayer::countPasses()
{
    const int position = source().timeSamples();
    // Only a fall of more than half a clip is a new pass, so a small step back in the reported
    // position is not counted.
    if (const AudioClip clip = GetClip(); clip && position < m_lastSamples - clip.samples() / 2)
        ++m_numberOfPlays;
    m_lastSamples = position;
}

#include "moc_MusicLayer.cpp"
