/*
 * A source holds at most one voice for its clip and a list of voices for one-shots, all obtained
 * from the Mixer. Setters store their value and pass it on to the held voices through
 * adjustVoices, so changes are heard while a sound plays. Disabling or destroying the source stops
 * them all; detached sounds are not held here and run on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"

REGISTER_QML_TYPE(AudioSource)

AudioSource::AudioSource() = default;

AudioSource::~AudioSource()
{
    // The Mixer shares the voices, so dropping the handles alone would let them sound on.
    stop();
}

void AudioSource::onEnable()
{
    if (playOnAwake)
        play();
}

void AudioSource::onDisable()
{
    stop();
}

void AudioSource::setClip(const AudioClip& clip)
{
    // Setting the same clip again neither interrupts it nor resets the start position.
    if (std::exchange(m_clip, clip) != clip)
        stopClip();
}

void AudioSource::setLoop(bool loop)
{
    m_loop = loop;
    adjustVoices();
}

void AudioSource::setVolume(float volume)
{
    m_volume = Math::clamp01(volume);
    adjustVoices();
}

void AudioSource::setPitch(float pitch)
{
    m_pitch = pitch;
    adjustVoices();
}

void AudioSource::setMuted(bool muted)
{
    m_muted = muted;
    adjustVoices();
}

void AudioSource::playDelayed(float seconds)
{
    // Saved first, because stopClip sets it back to 0. The position thus serves one start, and the
    // next play begins at the front.
    const int startSample = m_startSample;
    stopClip();
    if (!canPlay(m_clip))
        return;
    m_voice = Mixer::instance().play(m_clip, startSample, seconds);
    // The voice is not heard before the end of the frame, so it never sounds with its default
    // gain.
    adjustVoices();
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale)
{
    if (!canPlay(clip))
        return;
    m_oneShots.removeIf([](const OneShot& shot) { return !shot.voice->isPlaying(); });
    m_oneShots.push_back({Mixer::instance().play(clip), volumeScale});
    adjustVoices();
}

void AudioSource::playDetached(const AudioClip& clip, float volume)
{
    // The Mixer keeps the voice alive. The volume and mute of a source play no part.
    if (clip)
        Mixer::instance().play(clip)->adjust(volume, 1, false);
}

void AudioSource::stop()
{
    stopClip();
    for (const OneShot& shot : std::exchange(m_oneShots, {}))
        shot.voice->stop();
}

void AudioSource::stopClip()
{
    m_startSample = 0;
    if (const std::shared_ptr<Voice> voice = std::exchange(m_voice, {}))
        voice->stop();
}

bool AudioSource::isPlaying() const
{
    return isPlayingClip() ||
           std::ranges::any_of(m_oneShots, [](const OneShot& shot) { return shot.voice->isPlaying(); });
}

bool AudioSource::isPlayingClip() const
{
    return m_voice && m_voice->isPlaying();
}

int AudioSource::timeSamples() const
{
    // During a delay this is the sample the voice will begin with.
    return isPlayingClip() ? m_voice->position() : m_startSample;
}

void AudioSource::setTimeSamples(int sample)
{
    // In a clip of 1000 samples, 1500 becomes 999 and -5 becomes 0. Without a clip it is 0.
    m_startSample = std::clamp(sample, 0, std::max(m_clip.samples() - 1, 0));
    // A voice cannot be moved, so a new one replaces it from the new position, with whatever delay
    // was left.
    if (isPlayingClip())
        playDelayed(m_voice->delayLeft());
}

float AudioSource::time() const
{
    return m_clip.samples() > 0 ? static_cast<float>(timeSamples()) / static_cast<float>(m_clip.sampleRate()) : 0;
}

void AudioSource::setTime(float seconds)
{
    // Multiplied as double: a float holds whole numbers exactly only up to 16,777,216, about 380
    // seconds at 44,100 Hz.
    setTimeSamples(Math::truncate<int>(static_cast<double>(seconds) * m_clip.sampleRate()));
}

void AudioSource::adjustVoices()
{
    // Muting sets the gain to 0 but lets the voices run on, so unmuting picks up at the current
    // position. A volume of 0.6 and a one-shot's scale of 0.5 give 0.3.
    const float gain = m_muted ? 0 : m_volume;
    if (m_voice)
        m_voice->adjust(gain, m_pitch, m_loop);
    for (const OneShot& shot : m_oneShots)
        shot.voice->adjust(gain * shot.volumeScale, m_pitch, false);
}

#include "moc_AudioSource.cpp"
