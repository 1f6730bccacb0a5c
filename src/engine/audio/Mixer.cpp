/*
 * New voices wait in one list until the frame ends, then join the playing ones and, if it is open,
 * the output. The end of a frame also advances the older voices and drops the finished ones. All
 * of this happens without an output too, so a sound lasts as long in the game whether or not it is
 * heard.
 */
#include "engine/audio/Mixer.h"

#include "engine/app/AppService.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Voice.h"
#include "engine/base/Error.h"
#include "engine/time/Time.h"

Mixer& Mixer::instance()
{
    return appService<Mixer>();
}

Mixer::Mixer(Application& application)
    : m_mayOpenOutput(application.config().value("audio.output").tryBool().value_or(true))
{
    application.onFrameEnd.add(this, &Mixer::endFrame);
    application.onPauseChanged.add(this, [this](bool paused) {
        // Forgetting the last time makes the next frame's elapsed time 0, so the voices do not
        // leap over the pause.
        m_lastFrameEnd.reset();
        if (m_output)
            m_output->setPaused(paused);
    });
}

// Defined here because the header only declares AudioOutput, and its unique_ptr needs the full
// type to delete it.
Mixer::~Mixer() = default;

std::shared_ptr<Voice> Mixer::play(const AudioClip& clip, int startSample, float delay)
{
    if (!clip)
        throw Error("There is no clip to play");
    return m_starting.emplace_back(std::make_shared<Voice>(clip.m_data->pcm(), startSample, delay));
}

int Mixer::playingCount() const
{
    // Voices still waiting for the end of the frame count as well.
    const auto playingIn = [](const auto& voices) { return std::ranges::count_if(voices, &Voice::isPlaying); };
    return static_cast<int>(playingIn(m_starting) + playingIn(m_voices));
}

void Mixer::endFrame()
{
    // The real-time clock, because the sound card does not wait for a slow frame.
    const double now = Time::realNow();
    const double elapsed = now - m_lastFrameEnd.value_or(now);
    m_lastFrameEnd = now;
    // Voices started in this frame are not in this list yet, so time from before their start does
    // not move them.
    for (const std::shared_ptr<Voice>& voice : m_voices)
        voice->advance(elapsed);

    // Must precede the loop: opening hands over the older voices, and the loop adds the new ones,
    // so no voice is added twice.
    openOutputOnce();
    for (std::shared_ptr<Voice>& voice : std::exchange(m_starting, {})) {
        if (m_output && voice->isPlaying())
            m_output->add(voice);
        m_voices.push_back(std::move(voice));
    }
    m_voices.removeIf([](const std::shared_ptr<Voice>& voice) { return !voice->isPlaying(); });
}

void Mixer::openOutputOnce()
{
    constexpr int k_FramesBeforeSound = 2;
    if (!m_mayOpenOutput || Time::frameCount() <= k_FramesBeforeSound || playingCount() == 0)
        return;
    // Cleared before the attempt, so a machine without a device is asked once and not every frame.
    m_mayOpenOutput = false;
    m_output = AudioOutput::open();
    if (m_output) {
        for (const std::shared_ptr<Voice>& voice : m_voices)
            m_output->add(voice);
    }
}
