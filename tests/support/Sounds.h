#pragma once

#include "engine/audio/AudioClip.h"

#include <QDataStream>

/// A mono WAV file whose samples all have the same `level`.
inline QByteArray wavOf(int samples, int rate = 6000, qint16 level = 16384)
{
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF\0\0\0\0WAVEfmt ", 16);
    out << 16 << qint16(1) << qint16(1) << rate << rate * 2 << qint16(2) << qint16(16);
    out.writeRawData("data", 4);
    out << samples * 2;
    for (int count = 0; count < samples; ++count)
        out << level;
    return wav;
}

/// It moves on by 100 samples a frame.
inline AudioClip clipLasting(double seconds)
{
    return AudioClip::fromBytes(wavOf(qRound(seconds * 6000)));
}
