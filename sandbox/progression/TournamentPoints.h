// What the rooms tell the tournaments: the coins a player wins in a round count as points in each running tournament
// of that game which the player has joined.
#pragma once

#include "sandbox/frame/Players.h"

namespace sandbox {

class Sandbox;

/// Needs a transaction.
void scoreTournaments(Sandbox& sandbox, const Player& player, int gameId, qint64 coins);

} // namespace sandbox
