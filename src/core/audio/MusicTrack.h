#pragma once

#include "engine/Engine.h"

/// A piece in several arrangements of growing intensity, which replace one another in step.
class MusicTrack : public Behaviour {
    Q_OBJECT
public:
    static inline Ref<MusicTrack> Instance;

    WIRED(List<AudioClip>, layerClips);

    void PlayLayer(int index);
    /// `progress` is from 0 to 1.
    void PlayLayerForProgress(float progress);
    void PlayFinalLayer() { PlayLayer(layerClips.count() - 1); }

protected:
    void onCreate() override { Instance = this; }
};
