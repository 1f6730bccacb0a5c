/*
 * Plays the classic room by taps. nextClassicTap() names one item from the cards and the called
 * balls; playClassicUntil() touches it, lets six frames pass and asks again, so each choice sees
 * what the last tap changed.
 */
#include "tools/harness/ClassicPlay.h"

#include "engine/widgets/Controls.h"
#include "rooms/classic/Multiplayer.h"
#include "rooms/classic/MultiplayerCard.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

namespace {

constexpr double k_LongestRound = 300;
constexpr int k_FramesBetweenTaps = 6;

} // namespace

void enterClassicRoom(Journey& journey)
{
    Commands::run(journey, "view Multiplayer 1");
    dismissClassicRules(journey);
}

void dismissClassicRules(Journey& journey)
{
    journey.wait("popup_info_Multiplayer");
    journey.step(0.6);
    journey.tap("popup_info_Multiplayer/ok");
    // Returns only once the popup is gone, so that it cannot cover the next tap.
    journey.waitGone("popup_info_Multiplayer");
}

QString nextClassicTap()
{
    const Multiplayer* room = Multiplayer::Instance;
    if (!room || room->State != Multiplayer::GameState::Playing)
        return {};
    // Cards are served in order: an open number on card 0 goes before a lit bingo button on card
    // 1. The index must mean the same card in CardVOs, in UICards and in the scene's `card#`
    // items.
    for (int i = 0; i < room->CardVOs.count(); ++i) {
        const QString name = "card#" + QString::number(i);
        if (const Button* bingo = room->UICards[i]->m_BingoButton; bingo->isVisible() && bingo->isInteractable())
            return name + "/bingo";
        const CardVO& card = *room->CardVOs[i];
        for (const int ball : room->Balls) {
            const int cell = card.GetIndex(ball);
            if (cell >= 0 && !card.IsBingo && !card.SelectedBallsIndex.contains(cell))
                return name + "/cell#" + QString::number(cell);
        }
    }
    return {};
}

void playClassicUntil(Journey& journey, const std::function<bool()>& isDone)
{
    for (const double end = journey.clock.uptime() + k_LongestRound; !isDone(); journey.frames(k_FramesBetweenTaps)) {
        if (journey.clock.uptime() >= end)
            throw Error("The classic round did not get there. On the screen:\n" + journey.tree());
        if (const QString name = nextClassicTap(); !name.isEmpty())
            Commands::run(journey, "touch " + name);
    }
}

DRIVE_COMMAND(classic, "[NAME]", "go into the classic room; once there, play until that item is visible")
{
    // Entering is skipped when the room exists, so the command can be repeated to play on in
    // stages.
    if (!Multiplayer::Instance)
        enterClassicRoom(journey);
    if (!words.empty())
        playClassicUntil(journey, [&] { return journey.find(words.first()) != nullptr; });
    return {};
}
