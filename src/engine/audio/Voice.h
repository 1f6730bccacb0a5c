#pragma once

#include "engine/audio/Pcm.h"

#include <atomic>
#include <memory>
#include <span>

/// One playing of a clip. It has two positions: the game's, which follows the engine's clock and so behaves alike with
/// and without a sound card, and the device's, which the audio thread moves as it renders.
class Voice {
public:
    Voice(std::shared_ptr<const Pcm> pcm, int startSample, float delay);

    // The game's thread.
    void adjust(float gain, float pitch, bool loop);
    void stop() { m_stopped = true; }
    void advance(double seconds);
    bool isPlaying() const { return !m_stopped && !hasEnded(m_game); }
    int position() const { return static_cast<int>(m_game.position); }
    float delayLeft() const { return static_cast<float>(m_game.delay); }
    /// Sets the device's position to the game's, before the audio thread takes the voice over.
    void cue();

    /// The audio thread's side: adds the next samples to `mix`. Answers false once there will be no more.
    bool render(std::span<float> mix, int outputRate);

private:
    struct Cursor {
        double position = 0;
        double delay = 0;
    };
    double length() const { return static_cast<double>(m_pcm->samples.size()); }
    bool hasEnded(const Cursor& cursor) const { return cursor.position >= length(); }
    void move(Cursor& cursor, double seconds) const;
    float sampleAt(double position) const;

    const std::shared_ptr<const Pcm> m_pcm;
    std::atomic<float> m_gain = 1;
    std::atomic<float> m_pitch = 1;
    std::atomic<bool> m_loop = false;
    std::atomic<bool> m_stopped = false;
    Cursor m_game;
    Cursor m_device;
    float m_renderedGain = 0;
};
