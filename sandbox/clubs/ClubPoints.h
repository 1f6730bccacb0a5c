// What the rooms tell the clubs: the coins a member wins in a round become league points of the member's club, at the
// club zone's rate, and count in the club's event when the round's game is the event's.
#pragma once

#include <QString>

namespace sandbox {

class Sandbox;

/// Outside a transaction.
void scoreClubWin(Sandbox& sandbox, const QString& playerId, int gameId, qint64 coins);

} // namespace sandbox
