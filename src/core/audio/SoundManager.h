#pragma once

#include "engine/Engine.h"

class AudioSource;
class MusicLayer;
class VOSource;

/// Plays the music, cross-fading between three layers, and owns the sound switches and the stored volumes.
/// The scene makes it from `GameSound.qml`.
class SoundManager : public Behaviour {
    Q_OBJECT
public:
    static inline Ref<SoundManager> Instance;
    static inline Callbacks<bool> OnSFXChanged;

    float musicVolume = 1;
    float sfx_volumn = 1;
    WIRED(float, stingVolume) = 0.5f;
    WIRED(float, fadeInDuration) = 1;
    WIRED(float, fadeOutDuration) = 1;
    WIRED(float, crossFadeDuration) = 2;
    WIRED(float, stingFadeOutDuration) = 0.5f;
    WIRED(int, syncQueueSamples) = 1000;
    WIRED(int, syncDelaySamples) = 1900;
    WIRED(Template, layerTemplate);

    /// With `sync`, the clip waits for the end of the current piece's pass and starts in step with it.
    void PlayMusic(const AudioClip& clip, bool sync = false, bool loop = true);
    /// The clip of the last `PlayMusic`.
    const AudioClip& CurrentMusic() const { return m_lastMusicClip; }
    void StopMusic();
    void DuckMusic(float ratio);
    void SetMusicVolumeScale(float scale);
    /// A sting silences the music until the next `PlayMusic`.
    void PlaySting(const AudioClip& clip, bool loop);
    /// Stops that sting; without a clip, any.
    void StopSting(const AudioClip& clip = {});
    void PlaySound(const AudioClip& clip);
    void PlayRandomSound(const List<AudioClip>& clips);

    bool SFXEnabled() const { return m_SFXEnabled; }
    void setSFXEnabled(bool enabled);
    bool MusicEnabled() const { return m_MusicEnabled; }
    void setMusicEnabled(bool enabled) { m_MusicEnabled = enabled; }
    /// There is a manager, and its effects are on.
    static bool effectsAreOn() { return Instance && Instance->m_SFXEnabled; }

    float getSFXVolume() const { return sfx_volumn; }
    void setSFXVolumn(float volume);
    float getbgmVolumn() const { return musicVolume; }
    void setBGMVolumn(float volume);

    MusicLayer* GetCurrentMusicLayer() const { return m_currentMusicLayer; }
    VOSource* getVOSource() const;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void stepMusic();
    void startNextLayer();
    /// Where the next layer starts, or nothing while it must wait for the current one.
    std::optional<int> nextStartSample() const;
    void swapLayers();
    std::array<MusicLayer*, 3> musicLayers() const;

    Ref<AudioSource> m_Audio;
    bool m_SFXEnabled = true;
    bool m_MusicEnabled = true;
    Ref<MusicLayer> stingLayer;
    Ref<MusicLayer> m_currentMusicLayer;
    Ref<MusicLayer> m_nextMusicLayer;
    Ref<MusicLayer> m_lastMusicLayer;
    bool m_syncNextMusicLayer = false;
    float m_musicVolumeScale = 1;
    AudioClip m_lastMusicClip;
};
