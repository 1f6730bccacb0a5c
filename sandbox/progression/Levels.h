// What experience and levels are worth. Games only add to `Player::xp`; the level follows when the client asks for it.
#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Json.h"

namespace sandbox {

/// The experience with which `level` begins.
qint64 experienceOfLevel(Sandbox& sandbox, int level);
/// The same by the rules of the levels' fixture, for a tool that has no sandbox of its own.
qint64 experienceOfLevel(const Json& rules, int level);
/// What a level makes of an album page's coins, and of its chips.
double puzzleMultiplierOf(Sandbox& sandbox, int level);
double chipsMultiplierOf(Sandbox& sandbox, int level);
/// A coin reward, grown with the level.
qint64 scaledByLevel(Sandbox& sandbox, qint64 coins, int level);

} // namespace sandbox
