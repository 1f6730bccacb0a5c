// What is left of a game once its faults are cleared.
#pragma once

#include <QString>

class Journey;

/// Clears the sandbox's faults, closes every popup and goes back to the lobby, as a patient player would; fails the
/// test if a popup will not close, a spinner stays, or the lobby cannot be reached.
void recover(Journey& journey);
/// Comes back after long enough for a new sign-in, and expects the header to show the sandbox's balances of the player
/// who is then signed in (a refused token may have made a new one).
void expectBalancesOfAFreshSignIn(Journey& journey);
