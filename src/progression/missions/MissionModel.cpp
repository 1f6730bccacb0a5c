// The daily missions and the weekly chest. The tournament is in MissionModelTournament.cpp.
#include "progression/missions/MissionModel.h"

#include "backend/SocialImpl.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Malformed.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/rewards/RewardItem.h"
#include "engine/time/Time.h"
#include "progression/tutorial/TutorialManager.h"

using MissionState = MissionVO::MissionState;

void MissionModel::Init(const Dict& userData)
{
    if (const auto block = userData.get("mission").tryDict())
        skipIfMalformed("mission block", [&] { readBlock(*block); });
}

void MissionModel::readBlock(const Dict& block)
{
    // All that can fail is read before anything changes.
    const Dict score = block["score_info"].asDict();
    const auto step = TutorialManager::GetInstance().GetTutorialStep(TutorialManager::TutorialType::mission_system);
    // The level of the tutorial's mission step, if there is such a step, wins over the server's
    // "unlock_level".
    const auto daily = std::tuple(block["task_reset_time"].toLong(), block["task_is_process"].toInt() == 1,
                                  block["is_refresh"].toBool(), step ? step->Level : block["unlock_level"].toInt());
    const auto weekly = std::tuple(score["current_score"].toInt(), score["target_score"].toInt(),
                                   score["vip_target_score"].toInt(), score["score_reset_time"].toLong());

    ParseMissions(block.get("task").tryDict());
    std::tie(ResetTime, IsProcess, AlreadyRefresh, LimitLevel) = daily;
    std::tie(CurrentScore, TargetScore, EasyTargetScore, ScoreResetTime) = weekly;
    IsCollect = !score.get("collect_at").isNull();
    // Without reward items the chest keeps the reward read before.
    if (const auto rewards = score.get("reward_items").tryArray(); rewards && !rewards->empty())
        m_WeelyReward = RewardItem::FactoryCreate((*rewards)[0].tryDict().value_or(Dict()));
}

// Replaces both series with newly made missions, so a screen that still holds an older MissionVO
// no longer sees changes. Absent tasks and an empty set differ: absent ones set noMission and lock
// the screens as "coming soon", while an empty set just leaves both series empty. A malformed
// mission is skipped and the others are kept.
void MissionModel::ParseMissions(const std::optional<Dict>& tasks)
{
    BingoMissionData = {};
    SlotMissionData = {};
    noMission = !tasks;
    for (const Dict::Entry& task : tasks.value_or(Dict())) {
        skipIfMalformed("mission", [&] {
            const auto mission = std::make_shared<MissionVO>(task.value.asDict());
            if (mission->Type != EMissionType{})
                GetMissionData(mission->Type).add(mission);
        });
    }
}

MissionData& MissionModel::GetMissionData(EMissionType type)
{
    // Whatever is not a slot mission falls to the bingo series, so a type must be checked before
    // it is used to add a mission, as ParseMissions does.
    return type == EMissionType::SlotGame ? SlotMissionData : BingoMissionData;
}

std::shared_ptr<MissionVO> MissionModel::GetMissionVO(qint64 id) const
{
    const auto mission = BingoMissionData.find(id);
    return mission ? mission : SlotMissionData.find(id);
}

void MissionModel::UpdateMission(const Dict& progress)
{
    const auto id = progress.get("mission_id").tryLong();
    const auto value = progress.get("mission_value").tryLong();
    // The id serves to find the series; the value then goes to that series' current mission. An
    // unknown id, an unreadable field or a series without a current mission ends the update with
    // nothing changed.
    const auto named = id && value ? GetMissionVO(*id) : nullptr;
    const auto mission = named ? GetCurrentMission(named->Type) : nullptr;
    if (!mission)
        return;

    mission->Current = *value;
    if (mission->Current >= mission->Target)
        mission->State = MissionState::FINISH;
    // Near or past the reset the local missions are about to be replaced, so the server is asked
    // for them and the listeners are not told of this progress.
    if (isUpToDate())
        OnUpdateMission();
    else
        SocialEngine::backend().CallRefreshMissions();
}

// The reasons are tested from the most lasting to the most passing: no missions, then the player's
// level, then a renewal under way. The callers treat an empty string as open.
QString MissionModel::GetLockInfo() const
{
    if (noMission)
        return Localization::Localize("coming_soon") + " ...";
    if (TutorialStep::playerLevel() < LimitLevel)
        return Localization::Localize("mision_limit_level") + ' ' + QString::number(LimitLevel);
    return isUpToDate() ? QString() : Localization::Localize("mission_wait_update");
}

double MissionModel::RemainTime() const
{
    return static_cast<double>(ResetTime) - static_cast<double>(Time::utcNow().toMSecsSinceEpoch()) / 1000;
}

// Missions count as outdated while the server renews them and from shortly before the reset: with
// 4 seconds left this is false, with 5 it is still true.
bool MissionModel::isUpToDate() const
{
    constexpr double k_ResetMargin = 5;
    return !IsProcess && RemainTime() >= k_ResetMargin;
}

bool MissionModel::CanRefresh() const
{
    return !AlreadyRefresh && SocialEngine::backend().LoyaltyVO()->IsMissionRefresh();
}

bool MissionModel::WeekMissionEasy() const
{
    return SocialEngine::backend().LoyaltyVO()->WeekMissionEasy();
}

// Scales the chest's base value by the player's chips multiplier: a value of 100 at a multiplier
// of 1.5 gives 150. Without a reward it is 0.
double MissionModel::GetWeeklyRewardValue_Chips() const
{
    return m_WeelyReward ? m_WeelyReward->Value * Storage::GetInstance().ChipsLevelMultiplier : 0;
}

double MissionModel::GetWeeklyRewardValue_Coins() const
{
    return m_WeelyReward ? m_WeelyReward->Value * Storage::GetInstance().CoinsLevelMultiplier : 0;
}

void MissionModel::OnRefreshMissions(const Dict& reply)
{
    readBlock(reply["mission"].asDict());
    // While the server still renews the missions the new block is stored, but the listeners are
    // not told.
    if (!IsProcess)
        OnUpdateMission();
}

// Swaps in the replacement for the mission named by ResetMissionID, which must be set before the
// request, because the reply is keyed by it. The replacement has to carry the ID of a mission
// already in its series; otherwise nothing is swapped.
void MissionModel::OnAPICallResetMission(const Dict& reply)
{
    const auto entry = reply.get(QString::number(ResetMissionID)).tryDict();
    if (ResetMissionID == 0 || !entry)
        return;

    const auto mission = std::make_shared<MissionVO>(*entry);
    MissionData& series = GetMissionData(mission->Type);
    const int place = series.Missons.indexOf(series.find(mission->ID));
    AlreadyRefresh = place >= 0;
    if (!AlreadyRefresh)
        return;
    // The list and CurrentMission must hold the same object, since screens find the current
    // mission's place by looking that pointer up in the list.
    series.Missons[place] = series.CurrentMission = mission;
    OnRefreshMission();
}

void MissionModel::OnAPICallCollectMission(const Dict& reply)
{
    const auto collected = GetMissionVO(reply["task_id"].toLong());
    if (!collected)
        return;
    // A null "task" means that the series is finished and leaves it without a current mission,
    // which the popup reads as all done. An id that is not in the model leaves the current mission
    // in place.
    const Value nextId = reply["task"];
    const auto next = nextId.isNull() ? nullptr : GetMissionVO(nextId.toLong());
    // Set before OnCollectMission runs, because the pages show Reward and AddScore in their
    // collect animation.
    std::tie(Reward, AddScore, CurrentScore) =
        std::tuple(reply["reward"].toLong(), reply["add_score"].toInt(), reply["current_score"].toInt());

    MissionData& series = GetMissionData(collected->Type);
    if (series.CurrentMission)
        series.CurrentMission->State = MissionState::COLLOECT;
    if (next) {
        next->State = MissionState::OPEN;
        GetMissionData(next->Type).CurrentMission = next;
    } else if (nextId.isNull()) {
        series.CurrentMission.reset();
    }
    --series.TournamentRemainMissions;

    RewardItem::ApplyRewardItems(reply);
    OnCollectMission();
    Events::instance().Raise(ServerUserUpdateEvent());
}

void MissionModel::OnAPICallCollectWeekMission(const Dict& reply)
{
    Reward = reply["score_reward"].toLong();
    // Must be set before the callbacks: the popup ignores OnCollectWeekMission while IsCollect is
    // false.
    IsCollect = true;
    RewardItem::ApplyRewardItems(reply);
    Events::instance().Raise(SocialOnCollectWeeklyReward());
    OnCollectWeekMission();
    Events::instance().Raise(ServerUserUpdateEvent());
}
