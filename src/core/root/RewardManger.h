#pragma once

#include "core/scene/SingletonMonoBase.h"

#include <map>

class RewardItem;

/// Keeps rewards that were earned in a room until the moment when they are to be shown.
class RewardManger : public SingletonMonoBase<RewardManger> {
    Q_OBJECT

public:
    enum class ETriggerType { back_to_lobby };

    void Add(ETriggerType triggerType, std::shared_ptr<RewardItem> rewardItem);
    /// Applies the trigger's rewards with their effects, in the order they were added.
    void Apply(ETriggerType triggerType);

private:
    std::map<ETriggerType, List<std::shared_ptr<RewardItem>>> m_BackToLobbyGiveReward;
};
