/*
 * Adds detached and repeating playback to the shared player. Detached clips bypass the object's
 * source, while the repeating task replays through it until isLoop goes off or the task is
 * stopped.
 */
#include "core/audio/VOSource.h"

#include "core/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"

REGISTER_QML_TYPE(SequanceSound)
REGISTER_QML_TYPE(VOSource)

void VOSource::onStart()
{
    PlayVO(initAudio, true);
}

void VOSource::PlayVO(const AudioClip& clip, bool force, bool loop)
{
    playIn({.loop = loop}, clip, force);
}

void VOSource::PlayVO(const AudioClip& clip, bool force, float pitch, float volume)
{
    playIn({.volume = volume, .pitch = pitch}, clip, force);
}

void VOSource::PlayAndDispose(const AudioClip& clip)
{
    if (mayPlay(clip, false))
        PlayAndDisposeGlobal(clip);
}

void VOSource::PlayAndDisposeGlobal(const AudioClip& clip, float volume)
{
    // The default volume is a marker compared exactly, so passing 1.5 also gives the stored effect
    // volume.
    if (SoundManager::effectsAreOn())
        AudioSource::playDetached(clip, volume == k_EffectVolume ? effectVolume() : volume);
}

void VOSource::PlayLoopDelayVO(const AudioClip& clip, bool force, float interval)
{
    if (!mayPlay(clip, force))
        return;
    // Ends an earlier repetition, so that two tasks do not restart the same source in turn.
    m_LoopCouroutine.stop();
    isLoop = true;
    m_LoopCouroutine = startTask(repeat(clip, interval));
}

void VOSource::StopLoopDelayVO()
{
    m_LoopCouroutine.stop();
    isLoop = false;
}

Task VOSource::repeat(AudioClip clip, float interval)
{
    while (isLoop) {
        // Forced, so each round cuts off what still plays: a clip of 3 seconds at an interval of 2
        // starts over after 2.
        PlayVO(clip, true);
        co_await Wait::seconds(interval);
    }
}

void VOSource::Stop()
{
    source().stop();
}

void VOSource::Mute(bool muted)
{
    source().setMuted(muted);
}

#include "moc_VOSource.cpp"
