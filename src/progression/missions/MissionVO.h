// The records of the daily missions and of their tournament. Each throws when its entry is malformed.
#pragma once

#include "engine/base/Value.h"

#include <QStringList>

enum class EMissionType { BingoGame = 1, SlotGame = 2 };

struct MissionVO {
    enum class MissionState { LOCK, OPEN, FINISH, COLLOECT };

    explicit MissionVO(const Dict& entry);

    /// In the player's language, or else in English.
    QString Description() const;

    qint64 ID;
    /// By language code.
    List<QString> DescriptionList;
    qint64 Current;
    qint64 Target;
    MissionState State;
    int GameID;
    int Difficulty;
    int LimitBet;
    /// 0 for a mission of neither series.
    EMissionType Type{};
};

/// One series of missions, which are played one at a time.
struct MissionData {
    void add(const std::shared_ptr<MissionVO>& mission);
    std::shared_ptr<MissionVO> find(qint64 id) const;

    List<std::shared_ptr<MissionVO>> Missons;
    /// None when every mission is locked or collected.
    std::shared_ptr<MissionVO> CurrentMission;
    /// Those not yet collected.
    int TournamentRemainMissions = 0;
};

/// The settings of the running mission tournament.
struct MissionZiderRacingVO {
    MissionZiderRacingVO() = default;
    explicit MissionZiderRacingVO(const Dict& settings);

    /// Takes the messages that `source` has, and picks the one of the player's language.
    void updateMessages(const Dict& source);
    /// Without a list of games, every game counts.
    bool IsInclude(int gameID) const;

    QString Id;
    QString StartTime;
    QString EndTime;
    QString GameIds;
    QStringList GameIdList;
    int MiniBetLevel = 0;
    QString MissionType;
    QString MessageEn;
    QString MessagePt;
    QString MessageEs;
    QString Message;
};

/// One row of the tournament's ranking.
struct MissionTournamentUserVO {
    explicit MissionTournamentUserVO(const Dict& row);

    qint64 UserID;
    int Score;
    /// Negative while not ranked.
    int Rank;
    bool IsMe;
    QString FacebookID;
    qint64 Reward;
    QString GoogleID;
};
