#pragma once

#include "engine/Engine.h"

class Label;

/// Writes its life into a diary, and has a field of every kind that can be wired.
class Probe : public Behaviour {
    Q_OBJECT

public:
    static inline QStringList diary;
    /// What was written since the last call.
    static QString news() { return std::exchange(diary, {}).join(' '); }

    WIRED(QString, tag);
    WIRED(QString, failsIn);
    WIRED(bool, notesFrames) = false;
    WIRED(Label*, label) = nullptr;
    WIRED(List<Label*>, labels);
    WIRED(List<Probe*>, peers);
    WIRED(List<int>, numbers);
    WIRED(Sprite, sprite);
    WIRED(List<Sprite>, sprites);
    WIRED(Template, part);
    WIRED_AS(Vec2, Place, place);
    int fixedSteps = 0;

    Q_INVOKABLE void note(const QString& what);

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFixedStep() override { ++fixedSteps; }
    void onFrame() override;
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};
