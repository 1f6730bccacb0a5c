#pragma once

/// One bet step of a game.
struct BetVO {
    int Value = 0;
    double JackpotRate = 0;
};
