/*
 * Edits the sandbox's record of the signed-in player, then loads scene 0 and waits for the login
 * screen, so that the app takes up the new level through an ordinary guest sign-in.
 */
#include "core/scene/SceneUtils.h"
#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Players.h"
#include "sandbox/progression/Levels.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"
#include "tools/harness/SignIn.h"

DRIVE_COMMAND(level, "LEVEL", "make the player one of that level, at its start, and sign in again")
{
    const int level = words[0].toInt();
    // Text that is no number reads as 0 and is refused here too.
    if (level < 1)
        throw Error("level needs a number from 1");
    sandbox::Sandbox& sandbox = journey.sandbox();
    const qint64 experience = sandbox::experienceOfLevel(sandbox, level);
    sandbox.players().update(Storage::GetInstance().UserID(), [&](sandbox::Player& player) {
        player.level = level;
        player.xp = std::max(player.xp, experience);
    });
    SceneUtils::LoadScene(0);
    journey.wait("Login");
    return signInAsGuest(journey);
}
