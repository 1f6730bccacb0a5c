// The mission tournament: a race in which completed missions score.
#include "backend/SocialImpl.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Malformed.h"
#include "economy/rewards/RewardItem.h"
#include "engine/time/Time.h"
#include "progression/missions/MissionModel.h"

namespace {

// Counted in UTC, so the refresh zones do not depend on the device's time zone. The fraction of a
// second is kept.
double secondsOfUtcDay()
{
    return Time::utcNow().time().msecsSinceStartOfDay() / 1000.0;
}

} // namespace

void MissionModel::InitTournament()
{
    const Dict playerData = Storage::GetInstance().UserData();
    const bool isRunning = playerData.get("is_mission_tournament").tryBool().value_or(false);
    State = isRunning ? TournamentState::Running : TournamentState::None;
    m_RefreshInterval = playerData.get("mission_tournament_limit_time").tryInt().value_or(0);
    TournamentReward = playerData.get("mission_tournament_reward").tryDict();
    if (const auto settings = playerData.get("mission_tournament_setting").tryDict())
        skipIfMalformed("mission tournament", [&] { ziderRacing = MissionZiderRacingVO(*settings); });

    // The stored mark outlives this session. It is not cleared when the tournament is over, so a
    // result that arrives at a later sign-in is still shown.
    if (isRunning) {
        Storage::SetVar(IN_MISSION_TOURNAMENT, true);
        requestRanking();
    }
}

// With an interval of 600, 01:05 UTC is second 3900 and lies in zone 6. The numbering starts again
// at 0 at midnight UTC. An interval of 0 keeps the zone at 0, so UpdateMissionTournament then
// sends nothing by itself.
int MissionModel::GetRefreshZoneID() const
{
    return m_RefreshInterval == 0 ? 0 : static_cast<int>(secondsOfUtcDay()) / m_RefreshInterval;
}

int MissionModel::NextTournamentRefreshSecond() const
{
    if (m_RefreshInterval == 0)
        return 0;
    // At second 3900 with an interval of 600, 300 seconds have passed in the zone and 300 remain.
    // Exactly on a border the whole interval is returned.
    return static_cast<int>(m_RefreshInterval - std::fmod(secondsOfUtcDay(), m_RefreshInterval));
}

void MissionModel::UpdateMissionTournament()
{
    if (State == TournamentState::Running && GetRefreshZoneID() != m_RefreshZoneID)
        requestRanking();
}

void MissionModel::RefreshTournamentRanking()
{
    if (State == TournamentState::Running)
        requestRanking();
}

void MissionModel::requestRanking()
{
    // The zone is noted when the request goes out, not when it is answered, so repeated calls of
    // UpdateMissionTournament within one zone do not send it again.
    m_RefreshZoneID = GetRefreshZoneID();
    SocialEngine::backend().CallGetMissionTournament();
}

void MissionModel::GetMissionTournamentResult()
{
    SocialEngine::backend().CallGetMissionTournamentReward();
}

void MissionModel::CollectMissionTournamentReward(qint64 rewardID)
{
    // The flag is raised and tested in one step. It falls when the reward arrives or when
    // RequestFailed names this request; without either, later calls would be dropped.
    if (std::exchange(m_IsCollectingTournamentReward, true))
        return;
    SocialEngine::backend().CallCollectMissionTournamentReward(rewardID);
}

void MissionModel::RequestFailed(const QString& type)
{
    // Freed before the listeners hear of it, so that one of them may ask again at once.
    if (type == "collect_tournament_reward")
        m_IsCollectingTournamentReward = false;
    OnRequestFailed(type);
}

bool MissionModel::ShowTournamentResult() const
{
    // Holds when a result is known, the player took part and has not yet dealt with it, and no
    // race is running or being checked.
    return TournamentReward && Storage::GetVar(IN_MISSION_TOURNAMENT, false) && State == TournamentState::None;
}

int MissionModel::TournamentRemainMissions() const
{
    return BingoMissionData.TournamentRemainMissions + SlotMissionData.TournamentRemainMissions;
}

bool MissionModel::HaveZiderRace(int gameID) const
{
    return (State != TournamentState::None || ShowTournamentResult()) && ziderRacing.IsInclude(gameID);
}

void MissionModel::OnApiCallGetMissionTournament(const Dict& reply)
{
    // The race is over: its result is asked for, while the last ranking and end time stay as they
    // were and OnUpdateTournament is not called.
    if (!reply["is_mission_tournament"].toBool()) {
        State = TournamentState::None;
        GetMissionTournamentResult();
        return;
    }
    const QDateTime endTime = Utils::TimestampToDateTime(static_cast<double>(reply["end_time"].toLong()));
    List<MissionTournamentUserVO> ranking;
    // The rows go into a local list first, so one that cannot be read leaves the shown ranking and
    // the state untouched.
    for (const Value& row : reply["tournament_list"].asArray())
        ranking.emplace_back(row.asDict());

    // In the Checking state neither UpdateMissionTournament nor RefreshTournamentRanking asks for
    // the ranking any more.
    State = reply["is_reward"].text() == "2" ? TournamentState::Checking : TournamentState::Running;
    ziderRacing.updateMessages(reply);
    TournamentEndTime = Time::toLocal(endTime);
    TournamentRankList = std::move(ranking);
    OnUpdateTournament();
}

void MissionModel::OnApiCallGetMissionTournamentReward(const Dict& reply)
{
    const auto result = reply.get("mission_tournament_reward").tryDict();
    if (!result)
        return;
    TournamentReward = result;
    // ShowTournamentResult requires this state, so it is set before the callback that brings up
    // the result.
    State = TournamentState::None;
    OnShowTournamentResult();
}

void MissionModel::OnApiCollectMissionTournamentReward(const Dict& reply)
{
    m_IsCollectingTournamentReward = false;
    RewardItem::ApplyRewardItems(reply);
    TournamentReward.reset();
    // The result is dealt with once the server has paid it, whether or not its view is still open.
    Storage::SetVar(IN_MISSION_TOURNAMENT, false);
    OnCollectTournamentReward();
}
