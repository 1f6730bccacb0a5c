#pragma once

#include "engine/Engine.h"

/// One keyed sound of a room.
class AudioValues : public QObject {
    Q_OBJECT
public:
    WIRED(QString, m_Key);
    WIRED(AudioClip, m_Sound);
    WIRED(bool, m_MultiplePlaythrough) = false;
    WIRED(int, m_PlayAmount) = 1;
    WIRED(bool, m_Loop) = false;
};

/// A room's sounds by key.
///
///     BingoMachineSounds { m_KeyValueList: [daub] }
///     AudioValues { id: daub; m_Key: "daub"; m_Sound: "room/daub" }
class BingoMachineSounds : public Behaviour {
    Q_OBJECT
public:
    WIRED(List<AudioValues*>, m_KeyValueList);

    /// The first entry with that key, or null.
    virtual AudioValues* GetObjectByKey(const QString& key) const;
    /// `comparison` is negative where its first argument goes first.
    void SortAudioKeys(const std::function<int(const AudioValues&, const AudioValues&)>& comparison);
};
