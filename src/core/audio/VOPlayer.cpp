/*
 * Funnels the PlayVO variants and the delayed one through playIn, which asks mayPlay and then
 * configures and starts the shared source. One-shots ask the same question but leave the source's
 * clip and settings alone.
 */
#include "core/audio/VOPlayer.h"

#include "core/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"

void VOPlayer::PlayVO(const AudioClip& clip, bool force)
{
    playIn({.volume = effectVolume()}, clip, force);
}

void VOPlayer::PlayVO(const AudioClip& clip, bool force, float pitch, bool loop)
{
    playIn({.volume = effectVolume(), .pitch = pitch, .loop = loop}, clip, force);
}

void VOPlayer::PlayDelayVO(const AudioClip& clip, bool force, float delay, bool loop)
{
    playIn({.volume = effectVolume(), .loop = loop, .delay = delay}, clip, force);
}

void VOPlayer::PlayOneShotVO(const AudioClip& clip, bool force)
{
    if (mayPlay(clip, force))
        source().playOneShot(clip);
}

void VOPlayer::PlayRandomVO(const List<AudioClip>& clips, bool force)
{
    PlayVO(anyOf(clips), force);
}

float VOPlayer::effectVolume()
{
    return SoundManager::Instance ? SoundManager::Instance->sfx_volumn : 0;
}

bool VOPlayer::mayPlay(const AudioClip& clip, bool force)
{
    // The clip and the switch are tested before source() is called, so a refused sound does not
    // add an audio source to the object.
    return clip && SoundManager::effectsAreOn() && (force || !source().isPlaying());
}

void VOPlayer::playIn(const Manner& manner, const AudioClip& clip, bool force)
{
    if (!mayPlay(clip, force))
        return;
    AudioSource& audio = source();
    audio.setClip(clip);
    audio.setVolume(manner.volume.value_or(audio.volume()));
    // Settings persist between clips: after a clip at pitch 1.5, one that names no pitch plays at
    // 1.5 too.
    audio.setPitch(manner.pitch.value_or(audio.pitch()));
    audio.setLoop(manner.loop);
    audio.playDelayed(manner.delay);
}

void VOPlayer::onDisable()
{
    // Uses find instead of source(), which would add an audio source just to stop it.
    if (AudioSource* audio = find<AudioSource>()) {
        audio->stop();
        audio->playOnAwake = false;
    }
}

#include "moc_VOPlayer.cpp"
