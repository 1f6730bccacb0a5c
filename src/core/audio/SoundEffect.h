// Components that play their object's audio source by themselves.
#pragma once

#include "core/audio/SoundPlayer.h"

/// Base of the effects that fall silent when effects are switched off.
class SwitchedSoundEffect : public SoundPlayer {
    Q_OBJECT
protected:
    void onEnable() override;
    void onDisable() override;
    virtual void onEffectsSwitchedOn() {}
};

/// Plays the source's clip whenever it becomes active.
class SoundEffect : public SwitchedSoundEffect {
    Q_OBJECT
public:
    WIRED(bool, playOnAwake) = true;

    void PlaySound();
    void StopSound();

protected:
    void onEnable() override;
    void onEffectsSwitchedOn() override;
};

/// Plays one of its clips in the first frame of each activation.
class RandomSoundEffect : public SwitchedSoundEffect {
    Q_OBJECT
public:
    WIRED(List<AudioClip>, clips);
    WIRED(bool, playOnAwake) = true;

    void PlayRandomSound();

protected:
    void onEnable() override;
    void onFrame() override;

private:
    bool m_played = false;
};

/// Plays the source's clip when it becomes active to the right of the screen's middle.
class SpawnSoundEffect : public SwitchedSoundEffect {
    Q_OBJECT
protected:
    void onEnable() override;
};

/// Keeps the source silent until `Play`.
class PreloadedAudioSource : public SoundPlayer {
    Q_OBJECT
public:
    void Play();

protected:
    void onCreate() override;

private:
    float m_volume = 0;
};
