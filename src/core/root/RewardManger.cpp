#include "core/root/RewardManger.h"

#include "economy/rewards/RewardItem.h"

REGISTER_QML_TYPE(RewardManger)

void RewardManger::Add(ETriggerType triggerType, std::shared_ptr<RewardItem> rewardItem)
{
    m_BackToLobbyGiveReward[triggerType].push_back(std::move(rewardItem));
}

void RewardManger::Apply(ETriggerType triggerType)
{
    // One at a time, so that a reward that fails neither repeats those before it nor loses those behind it.
    List<std::shared_ptr<RewardItem>>& pending = m_BackToLobbyGiveReward[triggerType];
    while (!pending.empty())
        pending.takeAt(0)->ApplyAndEffect();
}

#include "moc_RewardManger.cpp"
