#include "backend/records/SettingsVO.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Controls.h"
#include "sandbox/frame/Players.h"
#include "tests/journeys/clubs/ClubJourney.h"

namespace {

class SettingsJourney : public ClubJourney {
protected:
    /// Founds "Quiet Corner", open to all, with one guard day.
    void leadNewClub()
    {
        arriveWith(10, 60'000);
        openClubs();
        tap("createTab");
        type("clubName", "Quiet Corner");
        tap("create");
        wait("clubRoom");
    }
    /// The club as the server keeps it.
    Json savedClub()
    {
        Json saved;
        sandbox().players().transaction([&] {
            for (const Json& club : sandbox().players().shared("clubs")["clubs"]) {
                if (club.at("name") == "Quiet Corner")
                    saved = club;
            }
        });
        return saved;
    }
};

TEST_F(SettingsJourney, TheLeaderMakesTheClubInviteOnlyWithANewIconAndTheFormCloses)
{
    leadNewClub();
    EXPECT_EQ(text("roomJoinType"), "Open to all");
    // One day is a day, in the tip as on the form.
    tap("clubInfo");
    EXPECT_EQ(text("tipsText03"), "Whoever leaves waits 1 day to come back");
    press({20, 1500});
    release({20, 1500});
    waitGone("tips");

    tap("openSettings");
    wait("clubSettings");
    step(0.2);
    EXPECT_EQ(text("settingsName"), "Quiet Corner");
    EXPECT_EQ(text("settingsGuardDays/choice"), "1 day");
    tap("settingsJoinType/next");
    tap("settingsGuardDays/next");
    tap("settingsGuardDays/next");
    EXPECT_EQ(text("settingsGuardDays/choice"), "7 days");
    tap("settingsIcon");
    wait("iconGrid");
    tap("iconGrid/iconItem#2");
    tap("closeChooser");
    waitGone("iconGrid");
    tap("saveSettings");
    waitGone("clubSettings");
    EXPECT_EQ(text("roomJoinType"), "By request");

    const Json saved = savedClub();
    EXPECT_EQ(saved.at("join_type"), 2);
    EXPECT_EQ(saved.at("guard_days"), 7);
    EXPECT_EQ(saved.at("symbol_id"), 3);
}

TEST_F(SettingsJourney, ARefusedChangeKeepsTheFormAndSaysWhy)
{
    leadNewClub();
    // Offered when the player came in, and no longer.
    sandbox().fixtures().patch("clubs", R"({"guardDays": [1, 3]})");
    tap("openSettings");
    wait("clubSettings");
    step(0.2);
    tap("settingsGuardDays/previous");
    EXPECT_EQ(text("settingsGuardDays/choice"), "7 days");
    tap("saveSettings");
    wait("popup_text_dialogue");
    EXPECT_EQ(text("popup_text_dialogue/message"), "Pick the waiting days from the list");
    tap("popup_text_dialogue/yes");
    waitGone("popup_text_dialogue");
    EXPECT_TRUE(find("clubSettings"));
    EXPECT_TRUE(Scene::require<Button>(find("saveSettings"))->isInteractable());
    EXPECT_EQ(text("roomJoinType"), "Open to all");
}

TEST_F(SettingsJourney, AMemberSeesTheSettingsButtonGrey)
{
    arriveWith(10, 0);
    openClubs();
    tapClub("Night Owls");
    tap("join");
    wait("clubRoom");
    EXPECT_FALSE(Scene::require<Button>(find("openSettings"))->isInteractable());
}

// The line closes with the scene, so a save it did not answer ends its wait there; the next visit shows the club as
// the server has it, and the save was sent once.
TEST_F(SettingsJourney, ASaveHeldWhileTheClubIsLeftLeavesNoWaitAndTheServersClub)
{
    leadNewClub();
    for (const bool byHome : {false, true}) {
        SCOPED_TRACE(byHome ? "home" : "back");
        if (byHome) {
            tap("clubButton");
            wait("clubRoom");
        }
        tap("openSettings");
        wait("clubSettings");
        step(0.2);
        tap("settingsJoinType/next");
        fault("command update_club_info delay 4");
        tap("saveSettings");
        tap("saveSettings");
        leaveWhileHeld(byHome);
        EXPECT_TRUE(isReachable(find("clubButton")));
        fault("clear");
    }
    EXPECT_EQ(sent("update_club_info"), 2u) << "one for each try";
    tap("clubButton");
    wait("clubRoom");
    const int joinType = savedClub().at("join_type").get<int>();
    waitForText("roomJoinType", joinType == 2 ? "By request" : "Open to all");
}

// A save that the club server holds past the time-out of the backend's requests ends there: the leader is told, and the
// form saves again. The held one, carried out late, does not close the form while the second is out.
TEST_F(SettingsJourney, ASaveHeldPastItsTimeOutEndsThereAndTheFormSavesAgain)
{
    const double timeout = SettingsVO().APITimeout();
    leadNewClub();
    tap("openSettings");
    wait("clubSettings");
    step(0.2);
    tap("settingsJoinType/next");
    fault(QString("command update_club_info delay %1 1 times").arg(timeout + 5));
    tap("saveSettings");
    tap("saveSettings");
    wait("=" + Localization::Localize("club_request_unanswered"), timeout + 2);
    tap("popup_text_dialogue/yes");
    waitGone("popup_text_dialogue");
    EXPECT_EQ(sent("update_club_info"), 1u);
    fault("command update_club_info delay 10 1 times");
    tap("saveSettings");
    step(6);
    EXPECT_TRUE(find("clubSettings")) << "the late answer closed the form that waits for the second save";
    waitGone("clubSettings", 8);
    EXPECT_FALSE(find("popup_text_dialogue"));
    EXPECT_EQ(savedClub().at("join_type"), 2);
    EXPECT_EQ(sent("update_club_info"), 2u);
}

} // namespace
