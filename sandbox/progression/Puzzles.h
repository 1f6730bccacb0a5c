// The puzzle albums, whose pages are collected one after another.
#pragma once

#include "sandbox/Sandbox.h"

namespace sandbox {

class Player;

/// A finished round's reward: one missing piece of the page being collected, if any is missing. The client hears of
/// it at the next sign-in.
void giveRoundPiece(Sandbox& sandbox, Player& player);

} // namespace sandbox
