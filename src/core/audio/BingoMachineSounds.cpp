/*
 * Finds a room's sound by scanning the list from the front, and can reorder that same list in
 * place, so sorting can change which of several entries with one key is found.
 */
#include "core/audio/BingoMachineSounds.h"

#include "core/diagnostics/QA.h"

REGISTER_QML_TYPE(AudioValues)
REGISTER_QML_TYPE(BingoMachineSounds)

AudioValues* BingoMachineSounds::GetObjectByKey(const QString& key) const
{
    if (key.isEmpty()) {
        QA::Log("BingoMachineSounds: No such key " + key);
        return nullptr;
    }
    return m_KeyValueList.firstWhere([&](const Ref<AudioValues>& entry) { return entry->m_Key == key; });
}

void BingoMachineSounds::SortAudioKeys(const std::function<int(const AudioValues&, const AudioValues&)>& comparison)
{
    // The sort is stable: entries that compare as equal keep their order, and the lookup's first
    // match among them stays the same.
    std::ranges::stable_sort(m_KeyValueList, [&](const Ref<AudioValues>& first, const Ref<AudioValues>& second) {
        return comparison(*first, *second) < 0;
    });
}

#include "moc_BingoMachineSounds.cpp"
