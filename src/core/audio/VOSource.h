#pragma once

#include "core/audio/VOPlayer.h"

/// One entry of a `VOSource`'s `sequanceSounds`.
class SequanceSound : public QObject {
    Q_OBJECT
public:
    WIRED(AudioClip, clip);
    WIRED(bool, isLoop) = false;
    WIRED(float, duration) = 0;
    WIRED(float, delayAfter) = 0;
};

/// The sound player that popups, effects and rooms hold. `initAudio` plays when it starts:
/// `VOSource { initAudio: "ui/popup_open" }`.
class VOSource : public VOPlayer {
    Q_OBJECT
public:
    /// The volume that stands for the stored effect volume in `PlayAndDisposeGlobal`.
    static constexpr float k_EffectVolume = 1.5f;

    WIRED(List<SequanceSound*>, sequanceSounds);

    using VOPlayer::PlayVO;
    /// At the source's own volume.
    void PlayVO(const AudioClip& clip, bool force, bool loop);
    void PlayVO(const AudioClip& clip, bool force, float pitch, float volume);
    /// The clip plays on after this object has gone.
    void PlayAndDispose(const AudioClip& clip);
    static void PlayAndDisposeGlobal(const AudioClip& clip, float volume = k_EffectVolume);

    /// Plays the clip every `interval` seconds for as long as `ToLoop` is on.
    void PlayLoopDelayVO(const AudioClip& clip, bool force, float interval);
    void StopLoopDelayVO();
    bool isLooping() const { return isLoop; }
    bool ToLoop() const { return isLoop; }
    void setToLoop(bool loop) { isLoop = loop; }

    Q_INVOKABLE void Stop();
    void Mute(bool muted);

protected:
    void onStart() override;

private:
    Task repeat(AudioClip clip, float interval);

    bool isLoop = false;
    TaskHandle m_LoopCouroutine;
};
