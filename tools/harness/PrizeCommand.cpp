/*
 * Adds a held tournament round with the given coins to the sandbox's record of the player whose id
 * is in `Storage`.
 */
#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/economy/HeldRewards.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

DRIVE_COMMAND(prize, "COINS", "hold a tournament prize of so many coins for the player's next sign-in")
{
    const qint64 coins = words.value(0).toLongLong();
    // A missing word, or one that is no number, reads as 0 and is refused too.
    if (coins <= 0)
        throw Error("prize needs a number of coins");
    journey.sandbox().players().update(Storage::GetInstance().UserID(), [&](sandbox::Player& player) {
        sandbox::holdRound(player, sandbox::RoundKind::TournamentPrize, 50, coins);
    });
    return {};
}
