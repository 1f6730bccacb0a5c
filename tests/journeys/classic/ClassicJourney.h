/*
 * Prepares the classic room for its journeys: the constructor patches the sandbox's rules, enter
 * signs a guest in and opens the room, and startRound and playUntil carry a round to the point a
 * test needs. coinsOnServer looks the player up by playerId, so it works only after enter or a
 * sign-in that stores the id.
 */
#pragma once

#include "rooms/classic/Multiplayer.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Traffic.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/ClassicPlay.h"
#include "tools/harness/SignIn.h"

/// Quick rounds in the classic room, for a player with 10,000 coins who gains no level. Unless a test says otherwise
/// the robots never win, and one bingo ends the round.
class ClassicJourney : public JourneyTest {
protected:
    using State = Multiplayer::GameState;

    ClassicJourney()
    {
        sandbox().fixtures().patch("account", R"({"starting_coins": 10000})");
        rules(R"({"countDown": 9, "ballSeconds": 0.4, "lastCheerMs": 500, "bingos": {"fewest": 1, "percentOfCards": 0},
                  "experience": {"card": 0, "daub": 0, "bingo": 0}, "robots": {"missPercent": 100}})");
    }

    // Tests call this again before they enter, to change single rules while those of the
    // constructor stay.
    void rules(const QString& patch) { sandbox().fixtures().patch("classic", patch); }
    static Multiplayer& room() { return *Multiplayer::Instance; }
    qint64 coinsOnServer() { return sandbox().players().get(playerId).coins; }
    size_t sent(const QString& command) { return sandbox().traffic().extensionRequests(command).size(); }

    void enter()
    {
        playerId = signInAsGuest(*this);
        enterClassicRoom(*this);
    }
    void awaitState(State state)
    {
        // The instance is checked first, because room() dereferences it and it is null while no
        // room exists.
        waitUntil("the room's state", [state] { return Multiplayer::Instance && room().State == state; });
    }
    void startRound(int cards)
    {
        tap("buy" + QString::number(cards));
        awaitState(State::Playing);
    }
    void playUntil(const QString& name)
    {
        playClassicUntil(*this, [&] { return find(name) != nullptr; });
    }

    QString playerId;
};
