#pragma once

#include "engine/base/Callbacks.h"
#include "progression/missions/MissionVO.h"

#include <QDateTime>

class RewardItem;

/// The daily missions, the weekly chest and the mission tournament of one sign-in.
class MissionModel : public Tracked {
public:
    enum class TournamentState { Running, Checking, None };

    /// The preference that is set while the player takes part in a tournament whose result was not yet seen.
    static constexpr auto IN_MISSION_TOURNAMENT = "in_mission_tournament";

    MissionModel() = default;
    explicit MissionModel(const Dict& loginReply) { Init(loginReply); }

    /// Reads the block "mission". One that is absent or malformed leaves the model as it was.
    void Init(const Dict& userData);
    void ParseMissions(const std::optional<Dict>& tasks);
    /// Reads the tournament's keys of the player data. Call it once the backend client holds this model.
    void InitTournament();

    MissionData& GetMissionData(EMissionType type);
    std::shared_ptr<MissionVO> GetCurrentMission(EMissionType type) { return GetMissionData(type).CurrentMission; }
    std::shared_ptr<MissionVO> GetMissionVO(qint64 id) const;
    /// Applies the progress that another reply carried: {"mission_id", "mission_value"}.
    void UpdateMission(const Dict& progress);

    bool NoMission() const { return noMission; }
    /// Why the mission screens are locked; empty while they are open.
    QString GetLockInfo() const;
    /// Seconds until the daily reset; negative once it has passed.
    double RemainTime() const;
    bool CanRefresh() const;

    bool WeekMissionEasy() const;
    std::shared_ptr<RewardItem> WeelyReward() const { return m_WeelyReward; }
    double GetWeeklyRewardValue_Chips() const;
    double GetWeeklyRewardValue_Coins() const;

    /// The day is cut into zones of the refresh interval; the ranking is fetched once in each.
    int GetRefreshZoneID() const;
    int NextTournamentRefreshSecond() const;
    void UpdateMissionTournament();
    /// Seconds between ranking refreshes; 0 when the server gives none, and the screens then ask at a pace of their
    /// own.
    int RefreshInterval() const { return m_RefreshInterval; }
    /// Asks for the ranking of a running tournament now, whatever the zone.
    void RefreshTournamentRanking();
    void GetMissionTournamentResult();
    /// Sent once while its answer is out, whichever view of the race asks.
    void CollectMissionTournamentReward(qint64 rewardID);
    void CloseFailedResult() { OnCloseFailedResult(); }
    /// When the server's result is due.
    QDateTime GetTournamentOverTime() const { return TournamentEndTime.addSecs(m_RefreshInterval); }
    bool ShowTournamentResult() const;
    int TournamentRemainMissions() const;
    const MissionZiderRacingVO& ZiderRacing() const { return ziderRacing; }
    QString GetZiderRacesMessage() const { return ziderRacing.Message; }
    /// Whether that game counts for the tournament.
    bool HaveZiderRace(int gameID) const;

    // The handlers of the backend's "ok" replies.
    void OnRefreshMissions(const Dict& reply);
    void OnAPICallResetMission(const Dict& reply);
    void OnAPICallCollectMission(const Dict& reply);
    void OnAPICallCollectWeekMission(const Dict& reply);
    void OnApiCallGetMissionTournament(const Dict& reply);
    void OnApiCallGetMissionTournamentReward(const Dict& reply);
    void OnApiCollectMissionTournamentReward(const Dict& reply);

    MissionData BingoMissionData;
    MissionData SlotMissionData;
    /// The daily and the weekly reset, in Unix seconds.
    qint64 ResetTime = 0;
    qint64 ScoreResetTime = 0;
    /// The server is renewing the missions.
    bool IsProcess = false;
    bool AlreadyRefresh = false;
    /// The mission whose replacement is awaited, or 0.
    qint64 ResetMissionID = 0;
    int LimitLevel = 0;

    int CurrentScore = 0;
    int TargetScore = 0;
    int EasyTargetScore = 0;
    /// The weekly chest was collected.
    bool IsCollect = false;
    /// What the last collect paid, and the weekly points that it added.
    qint64 Reward = 0;
    int AddScore = 0;

    TournamentState State = TournamentState::None;
    List<MissionTournamentUserVO> TournamentRankList;
    /// The result of an ended tournament: {"rank", "reward", "id"}.
    std::optional<Dict> TournamentReward;
    QDateTime TournamentEndTime;

    Callbacks<> OnCollectMission;
    Callbacks<> OnCollectWeekMission;
    Callbacks<> OnRefreshMission;
    Callbacks<> OnUpdateMission;
    Callbacks<> OnUpdateTournament;
    Callbacks<> OnShowTournamentResult;
    Callbacks<> OnCollectTournamentReward;
    Callbacks<> OnCloseFailedResult;
    /// A mission request was refused, unreadable or lost, so no other callback will answer it. It tells the request's
    /// "type", so that a screen frees only what waited for that request.
    Callbacks<const QString&> OnRequestFailed;
    /// Ends the request of that "type" as failed, and tells `OnRequestFailed`.
    void RequestFailed(const QString& type);

private:
    void readBlock(const Dict& block);
    bool isUpToDate() const;
    void requestRanking();

    bool noMission = true;
    std::shared_ptr<RewardItem> m_WeelyReward;
    MissionZiderRacingVO ziderRacing;
    int m_RefreshInterval = 0;
    int m_RefreshZoneID = 0;
    bool m_IsCollectingTournamentReward = false;
};
