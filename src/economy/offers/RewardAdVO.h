#pragma once

#include "backend/contents/PopupVO.h"

/// The offer of a reward for watching a video.
class RewardAdVO : public PopupVO {
public:
    static constexpr auto DEFAULT_REWARDED_VIDEO = "DefaultRewardedVideo";
    static constexpr auto UNLOCK_GAME_VIDEO = "UnlockGameVideo";

    bool Init(const Dict& entry) override;
    /// The views that still pay.
    int CountLeft() const;
    void UpdateCountLeft(int count);

    QString PlacementName;
};
