#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Traffic.h"
#include "tests/support/Fixtures.h"

/// The whole app, for tests that begin in the lobby.
class LobbyTest : public JourneyTest {
protected:
    /// Signs in, and waits until the lobby has settled.
    void arrive();
    /// The same, for a player whose record at the backend has been changed first.
    void arriveAs(const std::function<void(sandbox::Player&)>& change);
    /// Starts the game over, as a long pause does.
    void arriveAgain();
    /// Loads the lobby as leaving a room does.
    void returnToLobby();

    sandbox::Player record() { return sandbox().players().get(m_player); }
    int requestCount(const QString& name) { return static_cast<int>(sandbox().traffic().requests(name).size()); }

private:
    QString m_player;
};
