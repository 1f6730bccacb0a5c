/*
 * Voices are mixed here for the default sound device. The thread's run method owns a sink that
 * pulls bytes from Stream, which has render add up the voices in one channel, then limits the sum
 * and writes it to both sides. The mutex guards the list of voices between add and render, and the
 * pause flag is atomic.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace {

// At 44,100 frames a second and 4 bytes each, this is 3528 frames or 14,112 bytes. A larger buffer
// bridges longer stalls, but sounds are heard later.
constexpr qint64 k_BufferMicroseconds = 80'000;

QAudioFormat outputFormat()
{
    QAudioFormat format;
    format.setSampleRate(44'100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

/// Leaves ordinary levels alone, and bends the peaks of many sounds at once instead of cutting them off.
float limited(float sample)
{
    constexpr float k_Knee = 0.7f;
    // Up to 0.7 a sample passes unchanged; the excess is squeezed into the remaining 0.3. A sum of
    // 1.0 becomes about 0.93, and 2.0 just under 1, so the result fits 16 bits after scaling. The
    // slope at the knee is 1, so the curve has no corner there.
    const float excess = std::abs(sample) - k_Knee;
    return excess <= 0 ? sample : std::copysign(k_Knee + (1 - k_Knee) * std::tanh(excess / (1 - k_Knee)), sample);
}

} // namespace

/// The endless mix, as the sink reads it.
class AudioOutput::Stream : public QIODevice {
public:
    explicit Stream(AudioOutput& output) : m_output(output) { QIODevice::open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    // The mix has no end, so a full buffer is always on offer, even in silence.
    qint64 bytesAvailable() const override { return m_format.bytesForDuration(k_BufferMicroseconds); }

protected:
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 readData(char* data, qint64 room) override
    {
        // Whole frames only: 4096 bytes make 1024 samples. Starting from zeros matters, because
        // voices add to the buffer and a paused output leaves it untouched.
        m_mix.assign(room / m_format.bytesPerFrame(), 0);
        m_output.render(m_mix, m_format.sampleRate());
        char* next = data;
        for (const float sample : m_mix) {
            const auto level = static_cast<qint16>(limited(sample) * 32767);
            const std::array frame{level, level};
            std::memcpy(next, frame.data(), sizeof frame);
            next += sizeof frame;
        }
        return next - data;
    }

private:
    AudioOutput& m_output;
    const QAudioFormat m_format = outputFormat();
    std::vector<float> m_mix;
};

std::unique_ptr<AudioOutput> AudioOutput::open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return device.isNull() ? nullptr : std::make_unique<AudioOutput>(device);
}

AudioOutput::AudioOutput(const QAudioDevice& device) : m_device(device)
{
    setObjectName("audio");
    // Comes last, since the new thread uses the members at once.
    start();
}

AudioOutput::~AudioOutput()
{
    quit();
    // The thread uses the voices and the mutex until the sink has stopped, so they must outlive
    // it.
    wait();
}

void AudioOutput::add(std::shared_ptr<Voice> voice)
{
    // Done before the voice is in the list, while no other thread can be moving its device
    // position.
    voice->cue();
    const std::scoped_lock lock(m_mutex);
    // A device that was unplugged reads nothing any more, and must not collect every sound of the evening.
    constexpr int k_MostVoices = 64;
    // Judged by the game's position, which moves on even if the device has stalled. Voices still
    // playing are kept, even beyond the limit.
    if (m_voices.count() >= k_MostVoices)
        m_voices.removeIf([](const std::shared_ptr<Voice>& each) { return !each->isPlaying(); });
    m_voices.push_back(std::move(voice));
}

void AudioOutput::run()
{
    // Both are created here, not in the constructor, so that they belong to this thread. The sink
    // is declared last and so destroyed before the stream it reads.
    Stream stream(*this);
    QAudioSink sink(m_device, outputFormat());
    sink.setBufferSize(outputFormat().bytesForDuration(k_BufferMicroseconds));
    sink.start(&stream);
    if (sink.error() != QAudio::NoError)
        Log::warning("The sound device \"" + m_device.description() + "\" does not open");
    exec();
    sink.stop();
}

void AudioOutput::render(std::span<float> mix, int rate)
{
    if (m_paused)
        return;
    const std::scoped_lock lock(m_mutex);
    // A voice answers false when it has nothing more to add, and is dropped.
    m_voices.removeIf([&](const std::shared_ptr<Voice>& voice) { return !voice->render(mix, rate); });
}
