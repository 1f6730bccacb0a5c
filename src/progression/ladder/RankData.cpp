/*
 * Reads the ladder from the reply into lists of leagues and bonuses and, if there are leagues,
 * gives each bonus the level of its league and its stage there. That last step walks both lists
 * once, side by side, so it relies on both being in rising order of trophies.
 */
#include "progression/ladder/RankData.h"

namespace {

// Empty parts are kept, so a gap in one list doesn't shift the later prices against their wins.
List<QString> splitAtCommas(const QString& text)
{
    const QStringList parts = text.split(',');
    return {parts.begin(), parts.end()};
}

template <class Record> List<std::shared_ptr<Record>> configsOf(const Value& entries)
{
    List<std::shared_ptr<Record>> records;
    for (const Value& entry : entries.tryArray().value_or(Array()))
        records.push_back(std::make_shared<Record>(entry.asDict()));
    return records;
}

} // namespace

// The two lists are split from strings set just before them, so the strings must stay declared
// ahead of the lists.
LadderConfig::LadderConfig(const Dict& entry)
    : m_Id(entry["id"].text()), m_Level(entry["level"].toInt()), m_Name(entry["name"].text()),
      m_Trophy(entry["trophy"].toInt()), m_ReferenceId(entry["referenceID"].text()), m_GameId(entry["gameId"].toInt()),
      m_InGameBgFileName(entry["in_game_bg_url"].text()), m_TicketCoinsStr(entry["ticketcoinsList"].text()),
      m_TicketCoinsList(splitAtCommas(m_TicketCoinsStr)), m_WinCoinsStr(entry["wincoinslist"].text()),
      m_WinCoinslist(splitAtCommas(m_WinCoinsStr)), m_Icon(entry.get("icon").text()), m_League(entry["league"].text())
{
}

LadderBonusConfig::LadderBonusConfig(const Dict& entry)
    : m_Id(entry["id"].text()), m_Trophy(entry["trophy"].toInt()), m_CoinsArt(entry.get("coins_art").text()),
      m_RoadArt(entry.get("road_art").text()), m_RewardItems(RewardItem::ParseItems(entry["reward_items"].asArray())),
      m_IsCollected(m_RewardItems.empty() || entry["is_collected"].toBool())
{
}

RankData::RankData(const Dict& ladder)
    : m_RankLevel(ladder["ladder_level"].toInt()), m_RankTrophyCount(ladder["ladder_trophy"].toInt())
{
    // Anything but an array here leaves both lists empty, while the level and the count above are
    // kept.
    if (ladder.contains("ladder_settings") && !ladder["ladder_settings"].isArray())
        return;
    m_LadderConfig = configsOf<LadderConfig>(ladder.get("ladder_settings"));
    m_LadderBonusConfig = configsOf<LadderBonusConfig>(ladder.get("ladder_trophy_bonus_settings"));
    if (!m_LadderConfig.empty())
        placeBonusesInLeagues();
}

// With leagues of levels 1 and 2 at 100 and 500, the bonuses at 50, 100, 500 and 600 get level 1
// stage 0, level 1 stage 1, level 2 stage 0 and level 2 stage 1.
void RankData::placeBonusesInLeagues()
{
    int nextLeague = 0;
    int level = 0;
    int stage = 0;
    for (const auto& bonus : m_LadderBonusConfig) {
        // The first bonus opens the first league, wherever that begins. One bonus moves on by one league at most.
        if (m_LadderConfig.hasIndex(nextLeague) &&
            bonus->m_Trophy >= (nextLeague == 0 ? 0 : m_LadderConfig[nextLeague]->m_Trophy)) {
            level = m_LadderConfig[nextLeague++]->m_Level;
            stage = 0;
        }
        bonus->m_LadderLevel = level;
        bonus->m_LadderStageIndex = stage++;
        bonus->m_IsReach = m_RankTrophyCount >= bonus->m_Trophy;
    }
}
