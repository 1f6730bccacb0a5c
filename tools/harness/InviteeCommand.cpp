/*
 * Adds the `invitee` command, which holds an invite reward for the current player in the sandbox.
 */
#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/economy/HeldRewards.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

DRIVE_COMMAND(invitee, "COINS [NAME...]",
              "give the player the reward for a friend who joined by the player's link, for their next sign-in")
{
    if (words.isEmpty())
        throw Error("invitee needs the coins");
    journey.sandbox().players().update(Storage::GetInstance().UserID(), [&](sandbox::Player& player) {
        // The friend is just a local copy of the player, renamed; without a NAME the name is
        // empty.
        sandbox::Player newcomer = player;
        newcomer.name = words.mid(1).join(' ');
        sandbox::holdInviteReward(player, newcomer, words[0].toLongLong());
    });
    return {};
}
