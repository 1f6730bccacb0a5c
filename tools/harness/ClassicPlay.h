// Entering the classic room and playing it, by taps.
#pragma once

#include <QString>

#include <functional>

class Journey;

/// From anywhere after the sign-in, through the loading screen and the room's rules.
void enterClassicRoom(Journey& journey);
/// Waits for the rules that greet a player who has come in, and dismisses them.
void dismissClassicRules(Journey& journey);

/// What a good player would tap now: a card's bingo button, a called number, or nothing. Power-ups are left alone.
QString nextClassicTap();
/// Plays until `isDone`. Throws if that takes longer than any round.
void playClassicUntil(Journey& journey, const std::function<bool()>& isDone);
