// Loyalty: points, the level that they earn, and its privileges.
#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Players.h"

namespace sandbox {

void addLoyaltyPoints(Sandbox& sandbox, Player& player, qint64 points);
/// Counts a purchase, and adds its points, which grow with the purchases already made this month.
void addLoyaltyPurchase(Sandbox& sandbox, Player& player, double basePoints);
/// Lifts the level by one for a while.
void raiseLoyaltyFor(Sandbox& sandbox, Player& player, qint64 seconds);

/// The keys with which a reply reports level, points, the month's purchases and the end of a raise.
Json loyaltyStanding(Sandbox& sandbox, const Player& player);
/// The row of the player's level: `loyaltyPrivileges(sandbox, player).at("purchase_bonus")`.
const Json& loyaltyPrivileges(Sandbox& sandbox, const Player& player);

} // namespace sandbox
