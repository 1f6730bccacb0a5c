#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"

class Label;

/// A diagnostics aid: while active it collects the engine's log, and shows each entry on its label or files it.
class DebugLabel : public Behaviour {
    Q_OBJECT

public:
    static inline Ref<DebugLabel> instance;

    /// Each entry goes to a file of its own, LogFile0.txt and on, in the data folder.
    WIRED(bool, m_WriteToFile) = false;
    WIRED(bool, m_PrintToScreen) = false;
    /// Every entry so far but the warnings.
    QString m_DebugString;

    void Write(const QString& text);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { Log::removeListeners(this); }
    void receive(const Log::Entry& entry);

    Ref<Label> m_TextLabel;
    int logNumber = 0;
};
