#pragma once

#include "engine/Engine.h"

/// Plays a playlist round and round, each piece starting in step with the one before.
class MusicMixer : public Behaviour {
    Q_OBJECT
public:
    static inline Ref<MusicMixer> Instance;

    /// A clip that is listed several times in a row plays that many passes.
    void RequestMusic(const List<AudioClip>& clips);

protected:
    void onCreate() override { Instance = this; }
    void onFrame() override;

private:
    struct QueuedMusic {
        AudioClip musicClip;
        int repeats = 0;
    };
    void takeNextEntry();

    List<QueuedMusic> m_musicQueue;
    std::optional<QueuedMusic> m_lastPlayedMusic;
};

/// Hands its playlist to the mixer whenever it becomes active.
class MusicRequest : public Behaviour {
    Q_OBJECT
public:
    WIRED(List<AudioClip>, musicClips);

protected:
    void onEnable() override;
};
