#pragma once

#include "engine/base/Value.h"

/// A live, read-only view of the player's balances and level. Without a "score" table every query throws.
class GameUser {
public:
    GameUser() = default;
    explicit GameUser(const Dict& userData) : m_DataScore(userData.get("score")) {}

    double Coins() const { return m_DataScore["coins"].toDouble(); }
    double XP() const { return m_DataScore["xp"].toDouble(); }
    int Level() const { return m_DataScore["level"].toInt(); }

    bool LowBalance(double amount) const { return Coins() < amount; }
    bool LowChip(double amount) const { return m_DataScore["chips"].toDouble() < amount; }

private:
    Value m_DataScore;
};
