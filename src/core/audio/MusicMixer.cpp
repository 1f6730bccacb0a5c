/*
 * Keeps a playlist as a rotating queue and asks SoundManager for the next piece once the last pass
 * of the present one has begun. The change is requested with sync, so the pass under way can still
 * play to its end.
 */
#include "core/audio/MusicMixer.h"

#include "core/audio/MusicLayer.h"
#include "core/audio/SoundManager.h"

REGISTER_QML_TYPE(MusicMixer)
REGISTER_QML_TYPE(MusicRequest)

void MusicMixer::RequestMusic(const List<AudioClip>& clips)
{
    m_musicQueue.clear();
    for (const AudioClip& clip : clips) {
        // The clips A, A, B become A with 1 repeat and B with 0, so A is held until its second
        // pass has begun.
        if (!m_musicQueue.empty() && m_musicQueue.back().musicClip == clip)
            ++m_musicQueue.back().repeats;
        else
            m_musicQueue.push_back({clip});
    }
    takeNextEntry();
}

void MusicMixer::onFrame()
{
    if (m_lastPlayedMusic) {
        const MusicLayer* layer = SoundManager::Instance->GetCurrentMusicLayer();
        const bool lastPassHasBegun =
            layer->GetClip() == m_lastPlayedMusic->musicClip && layer->NumberOfPlays() > m_lastPlayedMusic->repeats;
        if (!lastPassHasBegun)
            return;
    }
    takeNextEntry();
}

void MusicMixer::takeNextEntry()
{
    if (m_musicQueue.empty())
        return;
    const QueuedMusic entry = m_musicQueue.takeAt(0);
    m_musicQueue.push_back(entry);
    m_lastPlayedMusic = entry;
    // A piece that is already on the current layer plays on instead of being started again.
    if (SoundManager::Instance->GetCurrentMusicLayer()->GetClip() != entry.musicClip)
        SoundManager::Instance->PlayMusic(entry.musicClip, true);
}

void MusicRequest::onEnable()
{
    if (MusicMixer::Instance)
        MusicMixer::Instance->RequestMusic(musicClips);
}

#include "moc_MusicMixer.cpp"
