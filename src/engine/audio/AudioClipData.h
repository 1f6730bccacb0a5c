#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pcm.h"

/// What the copies of a clip share.
struct AudioClip::Data {
    QString id;
    QString name;
    std::shared_ptr<const Pcm> decoded;

    /// A built-in sound is read when this is first asked. Never null.
    const std::shared_ptr<const Pcm>& pcm();
};
