#pragma once

#include "core/scene/SingletonMonoBase.h"
#include "progression/ladder/RankData.h"

class OnServerRankBonusCollect;

/// The player's place on the trophy ladder, and the ticket chosen for the Blackout room.
/// Until a sign-in brings a ladder, every query gives 0, none or an empty list.
class RankManager : public SingletonMonoBase<RankManager> {
    Q_OBJECT

public:
    /// Without a ladder, or with a malformed one, the data stays as it was.
    void InitData(const std::optional<Dict>& ladder);
    /// Negative for a loss. The count never falls below 0.
    void AddTrophy(int trophies);

    int GetRankTrophyCount() const { return m_RankData ? m_RankData->m_RankTrophyCount : 0; }
    const LadderConfigs& GetLadderConfigs() const;
    const LadderBonusConfigs& GetLadderBonusConfigs() const;
    /// The player's league, and its stages.
    std::shared_ptr<LadderConfig> GetCurrentLadderConfig() const;
    LadderBonusConfigs GetCurrentLadderBonusConfigs() const;

    /// The last bonus at or below the player's count, or below that number.
    std::shared_ptr<LadderBonusConfig> GetCurrentLadderBonusConfig() const;
    std::shared_ptr<LadderBonusConfig> GetCurrentLadderBonusConfig(int trophies) const;
    /// The first bonus above the player's count.
    std::shared_ptr<LadderBonusConfig> GetNextLadderBonusConfig() const;
    /// The first bonus at or above that number.
    std::shared_ptr<LadderBonusConfig> GetNextLadderBonusConfig(int trophies) const;
    /// The bonuses that are reached and wait to be collected; nothing while no bonus at all is reached.
    std::optional<LadderBonusConfigs> GetNotCollectBonusConfigs() const;
    std::shared_ptr<LadderBonusConfig> GetFirstNotCollectBonusConfigs() const;

    /// The Blackout ticket in coins; 0 until the ladder panel sets it.
    int m_CurrentBet = 0;

private:
    void onStart() override;
    void onBonusCollected(const OnServerRankBonusCollect& event);

    std::optional<RankData> m_RankData;
};
