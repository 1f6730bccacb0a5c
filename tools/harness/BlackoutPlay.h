// Entering the Blackout room and playing it, by taps. `other` plays in a process that `journey` launched.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class Journey;
class OtherProcess;

/// From the lobby, through its play button and whatever stands in the way, to the search for players.
void enterBlackout(Journey& journey, OtherProcess* other = nullptr);

/// What a good player would tap now in this process: a called number, the lit bingo button, or nothing.
/// Power-ups are left alone.
QString nextBlackoutTap();
/// Plays until `isDone`, here and in the `others`. Throws if that takes longer than any round.
void playBlackoutUntil(Journey& journey, const std::function<bool()>& isDone,
                       const std::vector<OtherProcess*>& others = {});
/// Plays until the result shows.
void playBlackoutRound(Journey& journey, const std::vector<OtherProcess*>& others = {});
