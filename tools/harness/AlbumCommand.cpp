/*
 * Adds the `album` command, which edits the current player's puzzle state in the journey's own
 * sandbox.
 */
#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Players.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

DRIVE_COMMAND(album, "PAGES [PIECE...]",
              "for the player's next sign-in, make that many album pages collected and give these pieces, as 1201")
{
    if (words.isEmpty())
        throw Error("how many pages are collected?");
    journey.sandbox().players().update(Storage::GetInstance().UserID(), [&](sandbox::Player& player) {
        player.state("puzzles")["collected"] = Value(words.first()).toInt();
        // For `album 3 1201 1202`, collected becomes 3 and mid(1) leaves the two pieces, each set
        // to 1.
        for (const QString& piece : words.mid(1))
            player.state("puzzle_pieces")[piece.toStdString()] = 1;
    });
    return {};
}
