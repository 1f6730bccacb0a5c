#pragma once

#include "engine/base/Value.h"
#include "progression/tournaments/TournamentReminder.h"
#include "smartfox/Data.h"
#include "ui/pictures/UIUserImage.h"

#include <QDateTime>

/// One tournament as the game server sends it. A key that the server leaves out reads as 0, false or empty.
/// Events carry these records as `std::shared_ptr<TournamentData>`, and the lists as they are.
class TournamentData {
public:
    /// The prize for a range of ranks.
    struct PrizeRank {
        explicit PrizeRank(const smartfox::Object& data);
        static List<PrizeRank> ParseSFSObjs(const smartfox::Array& array);

        int FromRank;
        int ToRank;
        /// The whole prize, the golden part included.
        qint64 Prize;
        qint64 GoldenPrize;
    };

    /// A player's account on one sign-in network.
    struct Network {
        explicit Network(const smartfox::Object& data);
        static List<Network> ParseSFSObjs(const smartfox::Array& array);

        QString ID;
        QString Type;
    };

    struct Player {
        explicit Player(const smartfox::Object& data);
        static List<Player> ParseSFSObjs(const smartfox::Array& array);

        /// The whole prize, the golden part included.
        qint64 Prize;
        qint64 GoldenPrize;
        /// The tournament points.
        qint64 CoinsEarn;
        QString UID;
        bool IsMe;
        bool IsWin;
        int Rank;
        int LoyaltyLevel;
        List<Network> Networks;
        UIUserImage::PlatformType Platform;
    };

    /// One entry of the arena list.
    struct TournamentInfo {
        explicit TournamentInfo(const smartfox::Object& data);
        static List<TournamentInfo> ParseSFSObjs(const smartfox::Array& array);
        QDateTime StartDateTime() const;

        List<int> GameIDs;
        bool IsRunning;
        int Duration;
        int TotalDuration;
        int UserCount;
        double Prize;
        qint64 StartSeconds;
        QString Name;
        int FromLevel;
        int ToLevel;
        /// In Unix milliseconds; 0 unless it runs.
        qint64 StartTimeStamp;
    };

    /// A past tournament, from the backend.
    struct TournamentHistory {
        /// Throws when the entry is malformed.
        explicit TournamentHistory(const Dict& entry);
        /// Skips malformed entries.
        static List<TournamentHistory> Parse(const std::optional<Array>& entries);

        QString Name;
        int Rank;
        List<int> GameIDs;
        double Prize;
        QDateTime Date;
        /// The prize was credited; otherwise the pending round holds it.
        bool IsGet;
        QString PendingRoundID;
    };

    using TournamentReminder = ::TournamentReminder;

    explicit TournamentData(const smartfox::Object& data);

    /// Takes those player lists of `update` that are not empty.
    void UpdateUserList(const TournamentData& update);
    /// The number of ranks that are paid.
    int GetPrizeRank() const { return PrizeZones.empty() ? 1 : PrizeZones.back().ToRank; }

    int ID;
    List<PrizeRank> PrizeZones;
    qint64 Prize;
    qint64 GoldenPrize;
    /// Seconds left while it runs.
    int Duration;
    int UserCount;
    List<Player> TopPlayers;

    /// The first of the top players, or null before anyone has played.
    const Player* Leader() const { return TopPlayers.empty() ? nullptr : &TopPlayers.front(); }
    /// The ranks around the player's own.
    List<Player> Players;
    bool IsGolden;
    int FromLevel;
    int ToLevel;
    /// It has to be joined, for coins or, when golden, for chips.
    bool IsOpt;
    int OptInCoins;
    int OptInChip;
    bool IsJoined;
    qint64 StartSeconds;
    bool IsRunning;
};
