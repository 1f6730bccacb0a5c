/*
 * Looks the object's audio source up on first use and keeps it, so the players built on this need
 * no setup call.
 */
#include "core/audio/SoundPlayer.h"

#include "engine/audio/AudioSource.h"

AudioSource& SoundPlayer::source()
{
    if (!m_AudioSource)
        m_AudioSource = find<AudioSource>();
    if (!m_AudioSource)
        m_AudioSource = Scene::add<AudioSource>(item());
    return *m_AudioSource;
}

AudioClip SoundPlayer::anyOf(const List<AudioClip>& clips)
{
    return clips.empty() ? AudioClip() : clips[Random::range(0, clips.count())];
}

#include "moc_SoundPlayer.cpp"
