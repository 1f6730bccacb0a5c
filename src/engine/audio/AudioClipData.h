#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pcm.h"

/// What the copies of a clip share.
struct AudioClip::Data {
    QString id;
    QString name;
    /// A sound from outside, which cannot be read again.
    std::shared_ptr<const Pcm> loaded;
    /// A built-in sound is decoded while it plays, and read again when it is played after that.
    std::weak_ptr<const Pcm> decoded;
    /// Known once the sound has been read.
    std::optional<int> samples;
    int sampleRate = 0;

    /// Never null.
    std::shared_ptr<const Pcm> pcm();
};

/// Where the built-in sounds lie, as files beside the program: one is read when it is decoded. Mapped with the other
/// resources, the system would keep the pages around every sound played in memory, which some systems map in pieces
/// of up to 2 MiB.
QString builtInSoundFolder();
