#pragma once

#include "core/audio/SoundPlayer.h"

/// What `VOSource` and `VOSourceButton` share. A clip plays only while effects are on and, unless it is forced, only
/// while the source is idle. It plays at the stored effect volume unless a comment says otherwise.
class VOPlayer : public SoundPlayer {
    Q_OBJECT
public:
    WIRED(AudioClip, initAudio);

    void PlayVO(const AudioClip& clip, bool force = false);
    void PlayVO(const AudioClip& clip, bool force, float pitch, bool loop = false);
    void PlayDelayVO(const AudioClip& clip, bool force, float delay, bool loop);
    /// Over whatever plays, at the source's own volume.
    void PlayOneShotVO(const AudioClip& clip, bool force);
    void PlayRandomVO(const List<AudioClip>& clips, bool force = false);
    /// For templates: `PlayVO`, forced.
    Q_INVOKABLE void play(const QString& clipId) { PlayVO(AudioClip(clipId), true); }

protected:
    /// What is left out stays as the source has it.
    struct Manner {
        std::optional<float> volume;
        std::optional<float> pitch;
        bool loop = false;
        float delay = 0;
    };

    static float effectVolume();
    bool mayPlay(const AudioClip& clip, bool force);
    void playIn(const Manner& manner, const AudioClip& clip, bool force);
    void onDisable() override;
};
