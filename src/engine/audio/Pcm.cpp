/*
 * WAV bytes become 16-bit samples in one channel: the chunks are searched for the format and the
 * data, the format is checked, and stereo is averaged in place. Input that does not fit gives
 * nothing.
 */
#include "engine/audio/Pcm.h"

#include <QtEndian>

namespace {

template <class T> T numberAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

/// The body of the first chunk with that tag, cut to what the file really holds.
QByteArrayView chunkOf(QByteArrayView wav, QByteArrayView tag)
{
    // "RIFF", a size and "WAVE" take 12 bytes; each chunk then begins with a 4-byte tag and a
    // 4-byte size.
    constexpr qsizetype k_FileHeader = 12;
    constexpr qsizetype k_ChunkHeader = 8;
    for (qsizetype at = k_FileHeader; at + k_ChunkHeader <= wav.size();) {
        const qsizetype body = at + k_ChunkHeader;
        // A chunk that claims 5000 bytes where 1000 remain is cut to 1000, so no slice reaches
        // past the end.
        const qsizetype size = std::min<qint64>(numberAt<quint32>(wav, at + 4), wav.size() - body);
        if (wav.sliced(at, 4) == tag)
            return wav.sliced(body, size);
        // Chunks are padded to an even length: after a body of 5 bytes the next begins 6 on.
        at = body + size + size % 2;
    }
    return {};
}

} // namespace

std::optional<Pcm> Pcm::fromWav(const QByteArray& wav)
{
    const QByteArrayView format = chunkOf(wav, "fmt ");
    // The 16 bytes cover the last field read below, two bytes at offset 14.
    if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE" || format.size() < 16)
        return std::nullopt;

    const bool isPlainPcm = numberAt<quint16>(format, 0) == 1 && numberAt<quint16>(format, 14) == 16;
    const int channels = numberAt<quint16>(format, 2);
    // Read as signed, so a huge rate turns negative and fails the lower limit.
    const int rate = numberAt<qint32>(format, 4);
    if (!isPlainPcm || channels < 1 || channels > 2 || rate < 1000 || rate > 192'000)
        return std::nullopt;

    const QByteArrayView data = chunkOf(wav, "data");
    // Counts whole frames: 10 bytes of stereo give 2, and the 2 bytes left over are ignored.
    const qsizetype count = data.size() / (2 * channels);
    if (count == 0)
        return std::nullopt;

    Pcm pcm{std::vector<qint16>(count * channels), rate};
    qFromLittleEndian<qint16>(data.data(), count * channels, pcm.samples.data());
    if (channels == 2) {
        // The pair read lies at or after the place written, so nothing is overwritten before its
        // turn. The sum is an int and cannot overflow.
        for (qsizetype i = 0; i < count; ++i)
            pcm.samples[i] = static_cast<qint16>((pcm.samples[2 * i] + pcm.samples[2 * i + 1]) / 2);
        pcm.samples.resize(count);
    }
    return pcm;
}
