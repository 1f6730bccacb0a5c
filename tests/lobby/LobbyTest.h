#pragma once

#include "tests/support/PlayerTest.h"

/// The whole app, for tests that begin in the lobby.
class LobbyTest : public PlayerTest {
protected:
    /// Signs in, and waits until the lobby has settled.
    void arrive() { signInAndStay(1.2); }
    /// The same, for a player whose record at the backend has been changed first.
    void arriveAs(const std::function<void(sandbox::Player&)>& change);
    /// A player of level 20 with 100,000 coins and 50 chips, changed further by `change`, in the lobby with its
    /// arrival popups closed.
    void arriveInLobby(const std::function<void(sandbox::Player&)>& change = {});
    /// Starts the game over, as a long pause does.
    void arriveAgain();
    /// Loads the lobby as leaving a room does.
    void returnToLobby();
};
