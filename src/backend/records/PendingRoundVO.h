#pragma once

#include "engine/base/Value.h"

/// A result that the player has not claimed: the winnings of an interrupted round, or a tournament prize.
class PendingRoundVO {
public:
    static constexpr int k_InterruptedRound = 0;
    static constexpr int k_TournamentPrize = 1;

    /// False for anything but a table.
    bool Init(const Value& entry);

    /// The bonus id that claims it.
    QString ID;
    QString UserID;
    double Coins = 0;
    bool IsCredit = false;
    int GameID = 0;
    int Type = k_InterruptedRound;
    bool AlreadyShow = false;
};
