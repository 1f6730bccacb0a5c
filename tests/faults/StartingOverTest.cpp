// What the last game left for later, which the monkey found reaching a game that had started over.
#include "core/events/EconomyEvents.h"
#include "tests/backend/BackendTest.h"

namespace {

using StartingOver = BackendTest;

// The shop's "later" is heard a moment late, by the offers that answer it. A player who leaves the app in that moment
// and comes back after long enough for a new sign-in meets a new game, which must not hear it: its offers would be
// those of a player no longer signed in, asked of the login screen.
TEST_F(StartingOver, DropsTheClosingOfTheLastGamesShop)
{
    signIn();
    const auto closings = heard<UIShopClose>();
    const auto closeTheShop = [&] {
        tap("buy");
        wait("popup_bank/later");
        step(1);
        tap("popup_bank/later");
    };
    closeTheShop();
    step(1);
    EXPECT_EQ(closings->count(), 1);

    closeTheShop();
    away(330);
    wait("Lobby");
    step(1);
    EXPECT_EQ(closings->count(), 1);
}

} // namespace
