// The start of real processes: the floor program and the game, each from its process start, on the wall clock.
#pragma once

#include "engine/base/List.h"

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace bench {

/// A sample of each run. The first run of each program, which fills the caches, is not counted.
struct StartTimes {
    List<double> floorFirstFrameMs;
    List<double> floorPeakMib;
    List<double> gameFirstFrameMs;
    List<double> lobbyMs;
};

struct StartSetup {
    /// bingo-sandbox, bingo, bingo-drive and bingo-bench-floor.
    QString programs;
    /// Holds the phone, the caches and the sandbox's players.
    QString folder;
    int runs = 5;
    /// "guest" or "facebook": how the player signs in on the phone before the starts are timed.
    QString network = "guest";
    /// The returning player's level, which decides how much of the lobby there is.
    int level = 20;
};

/// Starts a sandbox on the system's clock, signs a player in on that phone, raises them to `level`, and then starts the
/// floor and the game in turn, `runs` times, as a returning player. Throws when a program fails or does not report in
/// time.
StartTimes measureStarts(const StartSetup& setup);

} // namespace bench
