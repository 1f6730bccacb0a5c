#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/List.h"

#include <QObject>

class Application;
class AudioOutput;
class Voice;

/// Everything that sounds. It moves its voices on the engine's clock, and lets them be heard where there is a device
/// and the setting "audio.output" is not false. The device is opened for the first sound after the first frame.
class Mixer : public QObject {
public:
    static Mixer& instance();
    explicit Mixer(Application& application);
    ~Mixer() override;

    /// It is heard from the end of this frame, so adjust it now. It plays on if its handle is dropped.
    std::shared_ptr<Voice> play(const AudioClip& clip, int startSample = 0, float delay = 0);
    int playingCount() const;

private:
    void endFrame();
    void openOutputOnce();

    List<std::shared_ptr<Voice>> m_starting;
    List<std::shared_ptr<Voice>> m_voices;
    std::unique_ptr<AudioOutput> m_output;
    bool m_mayOpenOutput;
    std::optional<double> m_lastFrameEnd;
};
