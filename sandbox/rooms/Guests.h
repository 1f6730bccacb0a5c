// Those who come to a room: players, whose variables mirror their record, and robots.
#pragma once

#include "sandbox/frame/Players.h"
#include "sandbox/game/Zone.h"

namespace sandbox {

/// For `Zone::onLogin`: gives the user the player's name and balances. A name that is no player's gets only itself.
void introduce(Sandbox& sandbox, User& user);
/// Changes the player's record in one transaction, and sends the new coins, chips and experience.
void changeBalances(Sandbox& sandbox, User& user, const std::function<void(Player&)>& change);
/// A new robot, under a name that nobody in the zone has.
User& addNamedRobot(Zone& zone);
/// The user as replies list one: "userId", "name", "platform", "platformId" and "pic".
Object profileOf(const User& user);

} // namespace sandbox
