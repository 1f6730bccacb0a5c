// The trophy ladder. Rooms only change `Player::trophies`; the league follows from them.
#pragma once

#include "sandbox/Sandbox.h"

#include <vector>

namespace sandbox {

struct League {
    /// From 1.
    int level = 0;
    /// The prices of its Blackout tickets, and for each the most that it can win.
    std::vector<qint64> tickets;
    std::vector<qint64> wins;
};

League leagueOf(Sandbox& sandbox, qint64 trophies);

} // namespace sandbox
