// The trophy ladder as the login reply gives it. Each record throws when its entry is malformed.
#pragma once

#include "economy/rewards/RewardItem.h"

#include <QStringList>

/// One league.
struct LadderConfig {
    explicit LadderConfig(const Dict& entry);

    QString m_Id;
    int m_Level;
    /// The text key of its title.
    QString m_Name;
    /// The trophy count at which it begins.
    int m_Trophy;
    /// These two, joined, name the view of its Blackout room.
    QString m_ReferenceId;
    int m_GameId;
    QString m_InGameBgFileName;
    /// The ticket prices, and for each the most that it can win.
    QString m_TicketCoinsStr;
    List<QString> m_TicketCoinsList;
    QString m_WinCoinsStr;
    List<QString> m_WinCoinslist;
    QString m_Icon;
    /// The text key of its description.
    QString m_League;
};

/// One stage of a league, with the bonus for reaching it.
struct LadderBonusConfig {
    explicit LadderBonusConfig(const Dict& entry);

    QString m_Id;
    int m_Trophy;
    QString m_CoinsArt;
    QString m_RoadArt;
    RewardItem::Items m_RewardItems;
    /// A stage without rewards counts as collected.
    bool m_IsCollected;
    int m_LadderLevel = 0;
    int m_LadderStageIndex = 0;
    bool m_IsReach = false;
};

using LadderConfigs = List<std::shared_ptr<LadderConfig>>;
using LadderBonusConfigs = List<std::shared_ptr<LadderBonusConfig>>;

struct RankData {
    explicit RankData(const Dict& ladder);

    int m_RankLevel;
    int m_RankTrophyCount;
    LadderConfigs m_LadderConfig;
    LadderBonusConfigs m_LadderBonusConfig;

private:
    void placeBonusesInLeagues();
};
