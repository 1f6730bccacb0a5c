/*
 * Brings an app to the lobby as a guest and gives the player's id. One loop serves both the app in
 * this process and one in another, because it works only through command lines given to `run`. The
 * journey's clock measures the patience in both cases.
 */
#include "tools/harness/SignIn.h"

#include "core/storage/Storage.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"
#include "tools/harness/OtherProcess.h"

namespace {

/// `run` gives a line to the app that is to sign in.
QString signIn(Journey& journey, const std::function<QString(const QString&)>& run)
{
    // The lobby is looked for before anything is touched, so an app that is already there returns
    // at once.
    for (const double end = journey.clock.uptime() + Stage::k_Patience; run("has Lobby") != "yes"; journey.frames()) {
        if (journey.clock.uptime() >= end)
            throw Error("Signing in did not reach the lobby. On the screen:\n" + run("tree"));
        // The answer is ignored on purpose: the button may not be there yet, or may be gone while
        // the sign-in is under way.
        run("touch login_guest");
    }
    return run("player");
}

} // namespace

QString signInAsGuest(Journey& journey)
{
    // An app that already runs is not launched again, so this also serves after a return to the
    // login screen.
    if (!journey.hasStarted())
        journey.launch();
    return signIn(journey, [&](const QString& line) { return Commands::run(journey, line); });
}

QString signInAsGuest(Journey& journey, OtherProcess& other)
{
    return signIn(journey, [&](const QString& line) { return other.run(line); });
}

DRIVE_COMMAND(signin, "", "sign in as a guest, wait for the lobby, and print the player's id")
{
    return signInAsGuest(journey);
}

DRIVE_COMMAND(player, "", "print the id of the player who is signed in")
{
    return Storage::GetInstance().UserID();
}
