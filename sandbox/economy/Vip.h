// The player's personal contact in the VIP club.
#pragma once

#include "sandbox/frame/Players.h"

namespace sandbox {

class Sandbox;

/// The address of the contact's card in each language, by the language's code in capitals.
Json vipContactFiles(Sandbox& sandbox);
/// Whether the player is offered the contact page.
void openVipContact(Player& player, bool isOpen = true);

} // namespace sandbox
