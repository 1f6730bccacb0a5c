#pragma once

#include <QString>

#include <memory>

/// A sound, or none. It is cheap to copy. Templates name one by its `id`.
class AudioClip {
public:
    AudioClip() = default;
    /// The built-in sound of that id ("ui/click"), or the living clip with that `id`.
    /// An empty id gives none; so does an unknown one, which is reported as a defect.
    explicit AudioClip(const QString& id);
    static bool exists(const QString& id);
    /// Reads a 16-bit PCM WAV file from outside. Anything else gives none.
    static AudioClip fromBytes(const QByteArray& wav, const QString& name = {});

    explicit operator bool() const { return m_data != nullptr; }
    /// Clips of one id are equal.
    bool operator==(const AudioClip&) const = default;

    /// For a clip that is not built in, the id holds only as long as some copy of the clip lives.
    QString id() const;
    /// The file's base name, or the name it was made with.
    QString name() const;
    int samples() const;
    int sampleRate() const;
    /// In seconds.
    float length() const;
    /// Whether its samples are in memory. A built-in sound's are only while it plays.
    bool isDecoded() const;

    struct Data;

private:
    friend class Mixer;
    std::shared_ptr<Data> m_data;
};
