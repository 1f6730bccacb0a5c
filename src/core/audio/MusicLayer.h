#pragma once

#include "engine/Engine.h"

class AudioSource;

/// One piece of music with its fades. Fades run on the real-time clock.
class MusicLayer : public Behaviour {
    Q_OBJECT
public:
    enum class State {
        None,
        WaitingToPlay,
        FadingIn,
        Playing,
        FadingOutToStop,
        FadingOutToPause,
        FadingOutToDuck,
        Muted
    };

    /// Starts the clip silently, so that `Play` has only to fade it in.
    void Preload(const AudioClip& clip, bool loop, float volume);
    void Play(float fadeDuration, int startSample);
    void Play(float fadeDuration);
    void Stop(float fadeDuration);
    void Pause(float fadeDuration);
    void Duck(float fadeDuration, float volume);
    void Mute();
    void SetVolume(float volume);

    bool IsWaitingToPlay() const;
    bool IsFadingIn() const { return m_state == State::FadingIn; }
    bool IsFadingInOrPlaying() const { return IsFadingIn() || m_state == State::Playing; }
    bool IsStopped() const { return !IsFadingInOrPlaying() && m_state != State::WaitingToPlay; }
    AudioClip GetClip() const;
    float Volume() const { return m_volume; }
    /// The passes through the clip that have begun.
    int NumberOfPlays() const { return m_numberOfPlays; }
    AudioSource& source() const { return *m_AudioSource; }

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void beginFade(State state, float duration);
    void beginFadeFromHere(State state, float duration);
    /// Answers whether the fade has ended.
    bool stepFade(float target);
    void countPasses();

    Ref<AudioSource> m_AudioSource;
    float m_volume = 0;
    float m_startVolume = 0;
    float m_fadeDuration = 0;
    float m_fadeStartTime = 0;
    State m_state = State::None;
    int m_numberOfPlays = 0;
    int m_lastSamples = 0;
};
