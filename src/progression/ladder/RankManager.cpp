/*
 * Holds the ladder data and answers where the player stands in it. InitData replaces the data
 * whole, AddTrophy moves the count and the reached flags together, and the server's collect event
 * marks a bonus as collected. Queries hand out shared records, so such a mark also shows in lists
 * given out earlier. The searches rely on rising order of trophies.
 */
#include "progression/ladder/RankManager.h"

#include "core/events/ProgressionEvents.h"
#include "core/util/Malformed.h"
#include "integrations/analytics/AnalyticsManager.h"

REGISTER_QML_TYPE(RankManager)

namespace {

template <class Record>
std::shared_ptr<Record> lastReachedBy(const List<std::shared_ptr<Record>>& records, int trophies)
{
    // The search runs from the back, so its first match is the last record reached; a count below
    // all of them gives null.
    const auto found = std::find_if(records.rbegin(), records.rend(),
                                    [trophies](const auto& each) { return each->m_Trophy <= trophies; });
    return found == records.rend() ? nullptr : *found;
}

} // namespace

void RankManager::onStart()
{
    Events::instance().AddListener(this, &RankManager::onBonusCollected);
}

void RankManager::InitData(const std::optional<Dict>& ladder)
{
    if (ladder)
        skipIfMalformed("ladder", [&] { m_RankData = RankData(*ladder); });
}

void RankManager::AddTrophy(int trophies)
{
    if (!m_RankData)
        return;
    // Added in 64 bits, so a large win can't overflow before the clamp. A count of 30 with a loss
    // of 50 ends at 0.
    const qint64 sum = qint64(m_RankData->m_RankTrophyCount) + trophies;
    m_RankData->m_RankTrophyCount = static_cast<int>(std::clamp<qint64>(sum, 0, std::numeric_limits<int>::max()));
    // The flags are worked out afresh, so after a loss a bonus can become unreached again.
    for (const auto& bonus : m_RankData->m_LadderBonusConfig)
        bonus->m_IsReach = m_RankData->m_RankTrophyCount >= bonus->m_Trophy;

    const auto league = GetCurrentLadderConfig();
    // The exchange stores the new level in any case and gives back the old one, so only a rise is
    // reported. A fall from 3 to 2 is silent, and a climb back to 3 is reported again.
    if (league && std::exchange(m_RankData->m_RankLevel, league->m_Level) < league->m_Level)
        AnalyticsManager::SingularEvent(AnalyticsConst::LadderUpgrade);
}

void RankManager::onBonusCollected(const OnServerRankBonusCollect& event)
{
    const auto hasId = [&](const auto& bonus) { return bonus->m_Id == event.m_LadderBonusId; };
    if (const auto bonus = GetLadderBonusConfigs().firstWhere(hasId))
        bonus->m_IsCollected = true;
}

const LadderConfigs& RankManager::GetLadderConfigs() const
{
    // The query returns a reference, so the empty list must outlive the call.
    static const LadderConfigs none;
    return m_RankData ? m_RankData->m_LadderConfig : none;
}

const LadderBonusConfigs& RankManager::GetLadderBonusConfigs() const
{
    static const LadderBonusConfigs none;
    return m_RankData ? m_RankData->m_LadderBonusConfig : none;
}

std::shared_ptr<LadderConfig> RankManager::GetCurrentLadderConfig() const
{
    return lastReachedBy(GetLadderConfigs(), GetRankTrophyCount());
}

LadderBonusConfigs RankManager::GetCurrentLadderBonusConfigs() const
{
    const auto league = GetCurrentLadderConfig();
    // This copies the list but not the records, so the removal leaves the ladder itself as it was.
    LadderBonusConfigs stages = GetLadderBonusConfigs();
    stages.removeIf([&](const auto& bonus) { return !league || bonus->m_LadderLevel != league->m_Level; });
    return stages;
}

std::shared_ptr<LadderBonusConfig> RankManager::GetCurrentLadderBonusConfig() const
{
    return GetCurrentLadderBonusConfig(GetRankTrophyCount());
}

std::shared_ptr<LadderBonusConfig> RankManager::GetCurrentLadderBonusConfig(int trophies) const
{
    return lastReachedBy(GetLadderBonusConfigs(), trophies);
}

std::shared_ptr<LadderBonusConfig> RankManager::GetNextLadderBonusConfig() const
{
    return GetLadderBonusConfigs().firstWhere(
        [this](const auto& bonus) { return bonus->m_Trophy > GetRankTrophyCount(); });
}

std::shared_ptr<LadderBonusConfig> RankManager::GetNextLadderBonusConfig(int trophies) const
{
    // With bonuses at 100 and 150 and a count of 100, this gives the one at 100, and the overload
    // without an argument the one at 150.
    return GetLadderBonusConfigs().firstWhere([trophies](const auto& bonus) { return bonus->m_Trophy >= trophies; });
}

std::optional<LadderBonusConfigs> RankManager::GetNotCollectBonusConfigs() const
{
    LadderBonusConfigs bonuses = GetLadderBonusConfigs();
    bonuses.removeIf([](const auto& bonus) { return !bonus->m_IsReach; });
    if (bonuses.empty())
        return std::nullopt;
    // An empty list therefore means that bonuses were reached and all of them are collected.
    bonuses.removeIf([](const auto& bonus) { return bonus->m_IsCollected; });
    return bonuses;
}

std::shared_ptr<LadderBonusConfig> RankManager::GetFirstNotCollectBonusConfigs() const
{
    return GetLadderBonusConfigs().firstWhere(
        [](const auto& bonus) { return bonus->m_IsReach && !bonus->m_IsCollected; });
}

#include "moc_RankManager.cpp"
