/*
 * Signs a guest in, takes it into the Blackout room, and lets the tests read the card, the score
 * and the requests that the sandbox received. The rules patched in the constructor are the base
 * that a test patches further, normally before entering. playerId must be filled, by enter() or by
 * the test, before player() is used, and room() needs the room to be loaded.
 */
#pragma once

#include "core/util/Utils.h"
#include "rooms/blackout/Blackout.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Traffic.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/BlackoutPlay.h"
#include "tools/harness/SignIn.h"

/// Short rounds in the Blackout room: thirty balls, a second apart.
class BlackoutJourney : public JourneyTest {
protected:
    BlackoutJourney() { rules(R"({"roundSeconds": 30, "ballSeconds": 1, "experience": {"round": 20}})"); }

    void rules(const QString& patch) { sandbox().fixtures().patch("blackout", patch); }
    Blackout& room() const { return *Ref(Scene::findAnywhere<Blackout>()); }
    sandbox::Player player() { return sandbox().players().get(playerId); }
    size_t sent(const QString& command) { return sandbox().traffic().extensionRequests(command).size(); }

    void enter()
    {
        playerId = signInAsGuest(*this);
        enterBlackout(*this);
    }
    void awaitStart()
    {
        waitUntil("the start", [this] { return room().State == Blackout::GameState::Playing; });
    }
    // The next useful tap can also be the bingo button or nothing, so only a name starting with
    // "card" ends the wait.
    QString awaitCalledCell()
    {
        waitUntil("a number on the card", [] { return nextBlackoutTap().startsWith("card"); });
        return nextBlackoutTap();
    }
    // Gives the first cell that is neither daubed nor called. The card must still have one,
    // because the loop has no other end.
    int uncalledCell() const
    {
        const CardVO& card = *room().CardVOs.front();
        int cell = 0;
        while (card.SelectedBallsIndex.contains(cell) || room().Balls.contains(card.numbers[cell]))
            ++cell;
        return cell;
    }
    static QString cellName(int cell) { return "card/cell#" + QString::number(cell); }
    // Drops the thousands separator, so "1,250" reads as 1250.
    int score() const { return text("score").remove(',').toInt(); }
    /// Taps, and gives what that did to the score.
    int scoreOf(const QString& name)
    {
        // Only for taps that change the score; the wait ends on the first difference.
        const int before = score();
        tap(name);
        waitUntil("the server's score", [&] { return score() != before; });
        return score() - before;
    }

    QString playerId;
};
