/*
 * Two cursors run through the same samples by the same rule: advance moves the game's, render the
 * device's, and cue lines them up at the handover. Positions are fractions of the clip's samples,
 * so pitch and a differing output rate only change the step. Gain, pitch, loop and stop cross the
 * threads as atomics.
 */
#include "engine/audio/Voice.h"

#include "engine/base/Math.h"

Voice::Voice(std::shared_ptr<const Pcm> pcm, int startSample, float delay)
    : m_pcm(std::move(pcm)), m_game{static_cast<double>(std::max(startSample, 0)), delay > 0 ? delay : 0}
{
}

void Voice::adjust(float gain, float pitch, bool loop)
{
    constexpr float k_HighestPitch = 16;
    m_gain = Math::clamp01(gain);
    // Keeps the pitch from 0 to 16: a negative one stands still, and 20 becomes 16.
    m_pitch = Math::clamp01(pitch / k_HighestPitch) * k_HighestPitch;
    m_loop = loop;
}

void Voice::advance(double seconds)
{
    if (isPlaying())
        move(m_game, seconds);
}

void Voice::cue()
{
    m_device = m_game;
    // The first sample has the full gain; only later changes glide.
    m_renderedGain = m_gain;
}

void Voice::move(Cursor& cursor, double seconds) const
{
    // The delay uses up time first. With 0.1 s of delay, 0.25 s at pitch 2 and 44,100 Hz move the
    // position by 0.15 * 2 * 44,100 = 13,230.
    const double waited = std::min(cursor.delay, seconds);
    cursor.delay -= waited;
    cursor.position += (seconds - waited) * m_pitch * m_pcm->sampleRate;
    if (hasEnded(cursor) && m_loop)
        cursor.position = std::fmod(cursor.position, length());
}

float Voice::sampleAt(double position) const
{
    const std::vector<qint16>& samples = m_pcm->samples;
    const auto index = static_cast<std::size_t>(position);
    // The last sample blends into the first when looping, otherwise into silence. The position
    // must lie before the end.
    const float next = index + 1 < samples.size() ? samples[index + 1] : m_loop ? samples.front() : 0;
    return Math::lerp<float>(samples[index], next, static_cast<float>(position - static_cast<double>(index))) / 32768;
}

bool Voice::render(std::span<float> mix, int outputRate)
{
    // The gain glides, since a jump in it would click.
    constexpr float k_GlideSeconds = 0.005f;
    // A full swing takes about 220 samples at 44,100 Hz.
    const float glide = 1 / (k_GlideSeconds * static_cast<float>(outputRate));
    const bool stopped = m_stopped;
    const float gain = stopped ? 0 : m_gain.load();

    for (float& sample : mix) {
        if (hasEnded(m_device))
            return false;
        m_renderedGain += std::clamp(gain - m_renderedGain, -glide, glide);
        if (m_device.delay <= 0)
            sample += m_renderedGain * sampleAt(m_device.position);
        move(m_device, 1.0 / outputRate);
    }
    // A stopped voice stays until its gain has glided to 0.
    return !stopped || m_renderedGain > 0;
}
