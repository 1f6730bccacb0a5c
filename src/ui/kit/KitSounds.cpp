/*
 * Turns the id into a clip and hands it to `VOSource`.
 */
#include "ui/kit/KitSounds.h"

#include "core/audio/VOSource.h"

REGISTER_QML_TYPE(KitSounds)

void KitSounds::play(const QString& clip)
{
    if (!clip.isEmpty())
        VOSource::PlayAndDisposeGlobal(AudioClip(clip));
}

#include "moc_KitSounds.cpp"
