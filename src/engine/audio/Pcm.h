#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

/// Decoded sound, mixed down to one channel.
struct Pcm {
    std::vector<qint16> samples;
    int sampleRate = 0;

    /// Nothing unless `wav` is 16-bit PCM, mono or stereo, with at least one sample.
    static std::optional<Pcm> fromWav(const QByteArray& wav);
};
