/*
 * Turns a layer number or a progress into a clip and asks SoundManager to bring it in, in step
 * with the current music.
 */
#include "core/audio/MusicTrack.h"

#include "core/audio/SoundManager.h"

REGISTER_QML_TYPE(MusicTrack)

void MusicTrack::PlayLayer(int index)
{
    const int last = layerClips.count() - 1;
    SoundManager::Instance->PlayMusic(layerClips[std::min(std::max(index, 0), last)], true);
}

void MusicTrack::PlayLayerForProgress(float progress)
{
    // With 4 clips, 0.5 gives 1.5 and so layer 1; the last layer is reached only at 1.
    PlayLayer(Math::truncate<int>(static_cast<float>(layerClips.count() - 1) * progress));
}

#include "moc_MusicTrack.cpp"
