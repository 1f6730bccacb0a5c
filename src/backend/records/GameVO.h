#pragma once

#include "engine/base/Value.h"

/// The hourly bonus: a live view of the player data's "bonus".
class GameVO {
public:
    explicit GameVO(const std::optional<Dict>& playerData) : m_DataDumpDictionary(playerData) {}

    /// Empty when there is none.
    Dict BonusDictionary() const;
    /// The collects made in this cycle, and how many come before the wheel.
    int BonusCount() const;
    int BonusCountMax() const;
    /// The server time of the next collect.
    double HourlyTime() const;
    double TimeTillHourlyCollect() const;
    List<qint64> HourlySpinValues() const;
    double ServerTime() const;

private:
    std::optional<Dict> m_DataDumpDictionary;
};
