#pragma once

#include "engine/base/List.h"

#include <QAudioDevice>
#include <QThread>

#include <mutex>
#include <span>

class Voice;

/// Feeds the sound card from a thread of its own, so that a slow frame is not heard.
class AudioOutput : private QThread {
public:
    /// Null where there is no device.
    static std::unique_ptr<AudioOutput> open();
    explicit AudioOutput(const QAudioDevice& device);
    ~AudioOutput() override;

    /// The voice sounds from where it stands now, until it ends or is stopped.
    void add(std::shared_ptr<Voice> voice);
    /// Paused, it plays silence and its voices stand still.
    void setPaused(bool paused) { m_paused = paused; }

private:
    class Stream;
    void run() override;
    void render(std::span<float> mix, int rate);

    const QAudioDevice m_device;
    std::atomic<bool> m_paused = false;
    std::mutex m_mutex;
    List<std::shared_ptr<Voice>> m_voices;
};
