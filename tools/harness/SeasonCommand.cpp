/*
 * Adds rival clubs through the sandbox's club book, with the book opened and changed inside one
 * transaction on the players.
 */
#include "sandbox/Sandbox.h"
#include "sandbox/clubs/ClubSeason.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

DRIVE_COMMAND(rivals, "CATEGORY COUNT [TOP_POINTS]",
              "found clubs of robots in a season category, their league points 1,000 apart from TOP_POINTS down")
{
    if (words.size() < 2)
        throw Error("rivals needs a category and a count");
    // The third word is optional; the check above keeps the other two within range.
    const qint64 top = words.size() > 2 ? words[2].toLongLong() : 30'000;
    sandbox::Sandbox& sandbox = journey.sandbox();
    sandbox.players().transaction([&] {
        sandbox::clubs::ClubBook book(sandbox);
        sandbox::clubs::addRivalClubs(book, words[0].toInt(), words[1].toInt(), top);
    });
    return {};
}
