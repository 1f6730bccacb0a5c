#pragma once

#include "engine/Engine.h"

class AudioSource;

/// Base of the components that play through their object's audio source.
class SoundPlayer : public Behaviour {
    Q_OBJECT
public:
    /// An object that declares no `AudioSource` is given one.
    AudioSource& source();

    /// One of `clips`, each as likely as the next; none from an empty list.
    static AudioClip anyOf(const List<AudioClip>& clips);

private:
    Ref<AudioSource> m_AudioSource;
};
