// What is left of a game once its faults are cleared.
#pragma once

#include <QStringList>

#include <array>

class Journey;

/// Long enough for every request that the faults held to be answered, retried or given up.
constexpr double k_Settling = 240;

/// The spinners and veils that a player sees now, and the popup layer's wait and loader effects.
QStringList shownSpinners();
/// Taps the first way out of the popup in front that a finger can reach, or presses back. A dialog's "yes" may mean
/// staying (as the wheel's "Stay" does), so two tries in every four take "no" first: in pairs, since a close that
/// asks first takes a try of its own before the question.
void leavePopup(Journey& journey, int attempt = 0);
/// Clears the sandbox's faults, lets `settling` seconds pass, closes every popup and goes back to the lobby, as a
/// patient player would; fails the test if a popup will not close, a spinner stays, or the lobby cannot be reached.
void recover(Journey& journey, double settling = k_Settling);
/// Opens the app again if the player left it (the back key's "leave the game" minimizes it), as a player would.
bool comeBack(Journey& journey);
/// The coins and chips that the header shows, or else the client's own where the screen shows none.
std::array<qint64, 2> coinsAndChipsShown(const Journey& journey);
/// The coins and chips that the sandbox holds for the player.
std::array<qint64, 2> coinsAndChipsKept(Journey& journey, const QString& playerId);
/// Expects the header to show the sandbox's balances of the player who is signed in, within a while.
void expectTheServersBalances(Journey& journey);
/// Comes back after long enough for a new sign-in, and expects the header to show the sandbox's balances of the player
/// who is then signed in (a refused token may have made a new one).
void expectBalancesOfAFreshSignIn(Journey& journey);
