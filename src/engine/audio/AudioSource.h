#pragma once

#include "engine/scene/Behaviour.h"

class Voice;

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when its object becomes inactive,
/// and plays nothing until it is active again. Sound ignores the time scale.
///
///     AudioSource { clip: "music/lobby"; loop: true; volume: 0.6 }
class AudioSource : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(QString clip READ clipId WRITE setClipId)
    Q_PROPERTY(bool loop READ loop WRITE setLoop)
    Q_PROPERTY(float volume READ volume WRITE setVolume)
    Q_PROPERTY(float pitch READ pitch WRITE setPitch)
    Q_PROPERTY(bool mute READ isMuted WRITE setMuted)

public:
    /// Plays whenever it becomes active.
    WIRED(bool, playOnAwake) = false;

    AudioSource();
    ~AudioSource() override;

    AudioClip clip() const { return m_clip; }
    /// Another clip stops the one that plays.
    void setClip(const AudioClip& clip);
    bool loop() const { return m_loop; }
    void setLoop(bool loop);
    /// From 0 to 1.
    float volume() const { return m_volume; }
    void setVolume(float volume);
    /// The speed: 2 is an octave up.
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);
    bool isMuted() const { return m_muted; }
    void setMuted(bool muted);

    /// From the beginning, or from the position that was set while it was stopped.
    Q_INVOKABLE void play() { playDelayed(0); }
    void playDelayed(float seconds);
    /// `volumeScale` multiplies the source's volume.
    void playOneShot(const AudioClip& clip, float volumeScale = 1);
    /// Ends the one-shots too.
    Q_INVOKABLE void stop();
    /// Also while it waits out a delay, or only a one-shot sounds.
    bool isPlaying() const;

    /// The play position in the clip.
    int timeSamples() const;
    void setTimeSamples(int sample);
    float time() const;
    void setTime(float seconds);

    /// Plays a clip to its end, whatever becomes of the scene.
    static void playDetached(const AudioClip& clip, float volume = 1);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct OneShot {
        std::shared_ptr<Voice> voice;
        float volumeScale;
    };

    QString clipId() const { return m_clip.id(); }
    void setClipId(const QString& id) { setClip(AudioClip(id)); }
    bool canPlay(const AudioClip& clip) const { return clip && isEnabled() && isActive(); }
    bool isPlayingClip() const;
    void stopClip();
    void adjustVoices();

    AudioClip m_clip;
    bool m_loop = false;
    bool m_muted = false;
    float m_volume = 1;
    float m_pitch = 1;
    int m_startSample = 0;
    std::shared_ptr<Voice> m_voice;
    List<OneShot> m_oneShots;
};
