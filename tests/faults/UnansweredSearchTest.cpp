// A search for players whose answer never comes: the monkey found the player stuck behind its veil.
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "tests/journeys/blackout/BlackoutJourney.h"

namespace {

using UnansweredSearch = BlackoutJourney;

TEST_F(UnansweredSearch, CountsAsALostConnectionAndLeadsToTheLobby)
{
    fault("command preBuyCard ignore 1 times");
    playerId = signInAsGuest(*this);
    tap("Lobby/play");
    wait("effect_wait");
    waitForText("popup_text_dialogue/message", Localization::Localize("connection_error"), 12);
    EXPECT_FALSE(find("effect_wait"));
    tap("popup_text_dialogue/yes");
    wait("Lobby");
}

TEST_F(UnansweredSearch, ARoomLeftBeforeTheAnswerTakesItsVeilAlong)
{
    fault("command preBuyCard delay 3");
    playerId = signInAsGuest(*this);
    tap("Lobby/play");
    wait("effect_wait");
    // As when the loading screen's home button was tapped just before the room came up.
    Ref(SocialEngine::instance)->loadView("Lobby");
    wait("Lobby");
    step(5);
    EXPECT_FALSE(find("effect_wait"));
    tap("Lobby/play");
    wait("waiting");
}

} // namespace
