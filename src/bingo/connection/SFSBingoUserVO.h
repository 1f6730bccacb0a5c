#pragma once

#include "bingo/GameUser.h"

/// The player as a machine's connection sees it: a live view of the balances, the level and the bets it allows.
class SFSBingoUserVO {
public:
    explicit SFSBingoUserVO(const Dict& userData) : m_DataDumpDictionary(userData) {}

    double coins() const { return user().Coins(); }
    double chips() const { return m_DataDumpDictionary["score"]["chips"].toDouble(); }
    double xp() const { return user().XP(); }
    int level() const { return user().Level(); }
    bool LowBalance(double amount) const { return user().LowBalance(amount); }
    bool LowChips(double amount) const { return user().LowChip(amount); }

    /// The bets between this level's lowest and highest, ascending.
    List<int> BetStepsList() const;

private:
    GameUser user() const { return GameUser(m_DataDumpDictionary); }

    Dict m_DataDumpDictionary;
};
