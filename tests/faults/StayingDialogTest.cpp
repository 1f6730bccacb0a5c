// Dialogs that the monkey closed with the back key, where they were the only way on.
#include "core/localization/Localization.h"
#include "tests/backend/BackendTest.h"

namespace {

using StayingDialog = BackendTest;

TEST_F(StayingDialog, NoConnectionAtTheReturnIsNotClosedByBack)
{
    signIn();
    fault("script * cut 1 times");
    away(330);
    wait("popup_text_dialogue");
    back();
    step(1);
    tap("popup_text_dialogue/yes");
    wait("Lobby");
}

TEST_F(StayingDialog, ALostConnectionIsNotClosedByBack)
{
    signIn();
    fault("action collect_bonus stall");
    client().CallCollectHourly();
    waitForText("popup_text_dialogue/message", Localization::Localize("connection_error"), 240);
    fault("clear");
    back();
    step(1);
    tap("popup_text_dialogue/yes");
    EXPECT_EQ(signInAsGuest(*this), playerId);
}

} // namespace
