// The daily missions, and the weekly score that they add up to.
#pragma once

#include "sandbox/http/Backend.h"

namespace sandbox {

/// Counts a deed ("hourly_bonus", "level_up"). When it is the current mission's goal, the reply carries the progress.
void advanceMission(Call& call, const QString& goal);

/// The player's record of this week: {"end", "score", "collected_at"}. Asking for it closes an earlier week, which
/// then is `player.state("missions_last_week")`.
Json& missionWeekOf(Call& call);

} // namespace sandbox
