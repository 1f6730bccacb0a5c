/*
 * Runs the music on three layers that rotate as current, next and last, with a fourth layer for
 * stings. PlayMusic and PlaySting preload a clip silently, and onFrame starts it once it sees the
 * layer waiting. A sting goes first: the music is not stepped while one fades in or plays. The
 * music switch is also polled in onFrame, and m_lastMusicClip carries a clip over the time that
 * music is off.
 */
#include "core/audio/SoundManager.h"

#include "core/audio/MusicLayer.h"
#include "core/audio/VOSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"

REGISTER_QML_TYPE(SoundManager)

namespace {
// Stored volumes are found under these exact spellings; with another spelling the saved values
// would no longer be read.
constexpr auto k_MusicVolumeKey = "BGMVolumn";
constexpr auto k_EffectVolumeKey = "SFXVolumn";
} // namespace

void SoundManager::onCreate()
{
    Instance = this;
    m_Audio = require<AudioSource>();
    musicVolume = Preferences::getFloat(k_MusicVolumeKey, 1);
    sfx_volumn = Preferences::getFloat(k_EffectVolumeKey, 1);
    for (Ref<MusicLayer>* layer : {&stingLayer, &m_currentMusicLayer, &m_nextMusicLayer, &m_lastMusicLayer})
        *layer = layerTemplate.instantiate<MusicLayer>(item());
}

void SoundManager::PlayMusic(const AudioClip& clip, bool sync, bool loop)
{
    if (!m_MusicEnabled) {
        // Kept for stepMusic, which preloads it when music is switched on again.
        m_lastMusicClip = clip;
        return;
    }
    m_nextMusicLayer->Preload(clip, loop, m_musicVolumeScale * musicVolume);
    // With nothing on the current layer to keep step with, the clip starts from sample 0 without
    // waiting.
    m_syncNextMusicLayer = sync && !m_currentMusicLayer->IsStopped();
}

void SoundManager::StopMusic()
{
    m_nextMusicLayer->Stop(fadeOutDuration);
    m_currentMusicLayer->Stop(fadeOutDuration);
    // A remembered clip would otherwise be started again by stepMusic.
    m_lastMusicClip = {};
}

void SoundManager::DuckMusic(float ratio)
{
    m_nextMusicLayer->Duck(fadeOutDuration, m_musicVolumeScale * ratio);
    m_currentMusicLayer->Stop(fadeOutDuration);
}

void SoundManager::SetMusicVolumeScale(float scale)
{
    if (!m_MusicEnabled)
        return;
    m_musicVolumeScale = scale;
    for (MusicLayer* layer : musicLayers())
        layer->SetVolume(musicVolume * scale);
}

void SoundManager::PlaySting(const AudioClip& clip, bool loop)
{
    if (m_MusicEnabled)
        stingLayer->Preload(clip, loop, stingVolume);
}

void SoundManager::StopSting(const AudioClip& clip)
{
    if (!clip || clip == stingLayer->GetClip())
        stingLayer->Stop(stingFadeOutDuration);
}

void SoundManager::PlaySound(const AudioClip& clip)
{
    if (!clip || !m_SFXEnabled)
        return;
    m_Audio->setLoop(false);
    m_Audio->playOneShot(clip);
}

void SoundManager::PlayRandomSound(const List<AudioClip>& clips)
{
    PlaySound(SoundPlayer::anyOf(clips));
}

void SoundManager::setSFXEnabled(bool enabled)
{
    // Listeners are called only when the value really changes.
    if (std::exchange(m_SFXEnabled, enabled) != enabled)
        OnSFXChanged(enabled);
}

void SoundManager::setSFXVolumn(float volume)
{
    Preferences::setFloat(k_EffectVolumeKey, volume);
    sfx_volumn = volume;
}

void SoundManager::setBGMVolumn(float volume)
{
    Preferences::setFloat(k_MusicVolumeKey, volume);
    musicVolume = volume;
    m_currentMusicLayer->SetVolume(volume);
}

VOSource* SoundManager::getVOSource() const
{
    return find<VOSource>();
}

void SoundManager::onFrame()
{
    if (stingLayer->IsWaitingToPlay()) {
        for (MusicLayer* layer : musicLayers())
            layer->Mute();
        stingLayer->Play(0, 0);
    } else if (!stingLayer->IsFadingInOrPlaying()) {
        // This also runs while a sting fades out, so waiting music can rise beneath it.
        stepMusic();
    } else if (!m_MusicEnabled) {
        stingLayer->Stop(fadeOutDuration);
    }
}

void SoundManager::stepMusic()
{
    if (!m_MusicEnabled) {
        if (m_currentMusicLayer->IsFadingInOrPlaying()) {
            m_lastMusicClip = m_currentMusicLayer->GetClip();
            // Stopping takes the layer out of the playing states, so later frames do not come here
            // again and overwrite the remembered clip.
            m_currentMusicLayer->Stop(fadeOutDuration);
        }
    } else if (m_nextMusicLayer->IsWaitingToPlay()) {
        startNextLayer();
    } else if (m_currentMusicLayer->IsWaitingToPlay()) {
        m_currentMusicLayer->Play(fadeInDuration, 0);
    } else if (m_lastMusicClip) {
        // The clip is taken and cleared in one step, or it would be preloaded again once this one
        // had started.
        m_nextMusicLayer->Preload(std::exchange(m_lastMusicClip, {}), true, m_musicVolumeScale * musicVolume);
    }
}

void SoundManager::startNextLayer()
{
    const std::optional<int> startSample = nextStartSample();
    // The next layer stays silent and waiting, and the question is asked again in the next frame.
    if (!startSample)
        return;
    const bool replacesAnother = m_currentMusicLayer->IsFadingInOrPlaying();
    if (replacesAnother)
        m_currentMusicLayer->Stop(crossFadeDuration);
    m_nextMusicLayer->Play(replacesAnother ? crossFadeDuration : fadeInDuration, *startSample);
    swapLayers();
}

std::optional<int> SoundManager::nextStartSample() const
{
    if (!m_syncNextMusicLayer)
        return 0;
    // A layer started near the end of its clip has no pass yet; without this check that remainder
    // would pass for the end of a full one.
    if (m_currentMusicLayer->NumberOfPlays() == 0)
        return std::nullopt;
    const AudioClip current = m_currentMusicLayer->GetClip();
    // The current piece was stopped while the next one waited, so there is no position left to
    // follow.
    if (!current)
        return syncDelaySamples;

    int position = m_currentMusicLayer->source().timeSamples();
    if (current.samples() - position > syncQueueSamples)
        return std::nullopt;
    // A whole number of passes comes to the next clip's length, not to 0.
    if (const int length = m_nextMusicLayer->GetClip().samples(); position > length && length > 0)
        position = (position - 1) % length + 1;
    // With the default settings, a current clip of 100000 samples at 99200 is 800 from its end,
    // within the 1000 allowed. For a next clip of 50000 the position becomes 49200 and the result
    // 51100, which MusicLayer::Play wraps to 1100.
    return position + syncDelaySamples;
}

void SoundManager::swapLayers()
{
    // The outgoing layer fades out in the last slot, while the one that was there becomes free for
    // the next preload.
    const Ref<MusicLayer> old = m_currentMusicLayer;
    m_currentMusicLayer = m_nextMusicLayer;
    m_nextMusicLayer = m_lastMusicLayer;
    m_lastMusicLayer = old;
    // A layer left waiting would be taken for a new request once it rotated into the next slot.
    if (old->IsWaitingToPlay())
        old->Stop(0);
}

std::array<MusicLayer*, 3> SoundManager::musicLayers() const
{
    return {&*m_currentMusicLayer, &*m_nextMusicLayer, &*m_lastMusicLayer};
}

#include "moc_SoundManager.cpp"
