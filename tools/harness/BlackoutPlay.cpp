/*
 * Gets a player into the Blackout room and plays it through command lines, so the same steps work
 * here or in another process. nextBlackoutTap() picks one tap from the room's state, the `daub`
 * command performs it, and playBlackoutUntil() repeats that until the caller's condition holds.
 * Both loops are limited by the journey's clock and throw with the visible tree when time runs
 * out.
 */
#include "tools/harness/BlackoutPlay.h"

#include "engine/widgets/Controls.h"
#include "rooms/blackout/Blackout.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"
#include "tools/harness/OtherProcess.h"

namespace {

constexpr double k_LongestRound = 240;
/// Between two taps: quick for a person, and long enough for the server's answer.
constexpr double k_Pace = 0.25;

QString run(Journey& journey, OtherProcess* other, const QString& line)
{
    return other ? other->run(line) : Commands::run(journey, line);
}

} // namespace

void enterBlackout(Journey& journey, OtherProcess* other)
{
    const double end = journey.clock.uptime() + Stage::k_Patience;
    while (run(journey, other, "has waiting") != "yes" || run(journey, other, "has popup_game_loader") == "yes") {
        if (journey.clock.uptime() >= end)
            throw Error("The Blackout room did not open. On the screen:\n" + run(journey, other, "tree"));
        // The answer is ignored: the sheet may not be up in this pass, and the loop tries again
        // three frames later.
        run(journey, other, "touch system_sheet/allow");
        // The camera check asks for the permission when it has opened; left sooner, it leaves that to the room.
        const bool hasAsked = run(journey, other, "has popup_video_check/camera") == "yes";
        run(journey, other, hasAsked ? "touch popup_video_check/play" : "touch Lobby/play");
        journey.frames(3);
    }
}

QString nextBlackoutTap()
{
    const Blackout* room = Scene::findAnywhere<Blackout>();
    if (!room || room->State != Blackout::GameState::Playing)
        return {};
    if (room->m_BingoBtn->isInteractable())
        return "bingo";
    // Only the first card is played.
    const CardVO& card = *room->CardVOs.front();
    for (int ball : room->Balls) {
        // A negative index means the ball is not on the card. Cells already selected are skipped,
        // so repeated calls work through the called numbers one by one.
        if (const int cell = card.GetIndex(ball); cell >= 0 && !card.SelectedBallsIndex.contains(cell))
            return "card/cell#" + QString::number(cell);
    }
    return {};
}

void playBlackoutUntil(Journey& journey, const std::function<bool()>& isDone, const std::vector<OtherProcess*>& others)
{
    for (const double end = journey.clock.uptime() + k_LongestRound; !isDone(); journey.step(k_Pace)) {
        // isDone is tested before this, so a condition that comes true as the room closes still
        // counts as success; otherwise a vanished room ends the wait at once.
        if (journey.clock.uptime() >= end || !Scene::findAnywhere<Blackout>())
            throw Error("The round did not get there. On the screen:\n" + journey.tree());
        Commands::run(journey, "daub");
        // Each process sees only its own scene, so the others must choose their taps themselves.
        for (OtherProcess* other : others)
            other->run("daub");
    }
}

void playBlackoutRound(Journey& journey, const std::vector<OtherProcess*>& others)
{
    playBlackoutUntil(
        journey, [&] { return journey.find("result") != nullptr; }, others);
}

DRIVE_COMMAND(blackout, "", "go from the lobby into the Blackout room")
{
    enterBlackout(journey);
    return {};
}

DRIVE_COMMAND(daub, "", "in a Blackout round, tap a called number or the lit bingo button, if there is one")
{
    const QString name = nextBlackoutTap();
    return name.isEmpty() ? QString() : Commands::run(journey, "touch " + name);
}

DRIVE_COMMAND(play, "[NAME]", "play the Blackout round until that item is visible, or else the result")
{
    const QString name = words.value(0, "result");
    playBlackoutUntil(journey, [&] { return journey.find(name) != nullptr; });
    return {};
}
