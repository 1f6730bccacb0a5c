#pragma once

#include <QString>

/// One winning pattern of a room, as the server announces it. Its name selects masks of `Pattern`.
struct PatternVO {
    float winPer = 0;
    int prize = 0;
    float value = 0;
    int winCount = 0;
    QString patternName;
    int jackpotLimitAmount = 0;
    /// The weight of the name, by which a round's patterns are sorted.
    int limitCount = 0;
};
