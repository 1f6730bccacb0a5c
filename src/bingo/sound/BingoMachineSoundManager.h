#pragma once

#include "core/audio/BingoMachineSounds.h"

/// A room's sounds by key: each ball's call under its number, the jingles, the music and the clicks.
class BingoMachineSoundManager {
public:
    BingoMachineSoundManager() = default;
    explicit BingoMachineSoundManager(BingoMachineSounds* sounds) : m_SoundDictionary(sounds) {}

    AudioValues* GetValuesByKey(const QString& key) const { return m_SoundDictionary->GetObjectByKey(key); }

    /// None for a key that the table lacks.
    AudioClip GetSoundByKey(const QString& key) const
    {
        const AudioValues* entry = key.isEmpty() ? nullptr : GetValuesByKey(key);
        return entry ? entry->m_Sound : AudioClip();
    }

private:
    Ref<BingoMachineSounds> m_SoundDictionary;
};
