/*
 * Drives the club's report form from a member's profile to the support desk and checks what
 * arrives there. Each test enters through openReport, which joins the club and remembers the
 * reported member's id, then sends the form and reads the tickets back from the sandbox's shared
 * state. Faults set on the support request make it fail or arrive late, so the form, the wait
 * effect and the ticket count can be checked in those cases too.
 */
#include "clubs/members/UIClubProfilePage.h"
#include "clubs/members/UIClubReport.h"
#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "sandbox/frame/Players.h"
#include "tests/journeys/clubs/ClubJourney.h"
#include "ui/effects/EffectManager.h"

#include <QDir>

namespace {

/// A member of Night Owls with the profile of another member open.
class ReportJourney : public ClubJourney {
protected:
    /// With the address the player gave when writing to the team before, if any.
    void openReport(const QString& supportEmail = "ann@mail.example")
    {
        arriveWith(10, 0);
        Storage::setZendeskEmail(supportEmail);
        openClubs();
        tapClub("Night Owls");
        tap("join");
        wait("clubRoom");
        waitUntil("the first page", [&] { return !chatView()->isBuilding(); });
        tap("memberRow#1");
        wait("profile");
        // Taken while the profile is open, since the ticket's body is later compared with this id.
        reported = Scene::findInChildren<UIClubProfilePage>(find("profile"))->shownUserId();
        tap("reportMember");
        wait("report");
    }
    // Copies the tickets out inside a transaction. Until the shared entry is an array it counts as
    // an empty list, so size() gives 0 before the first ticket.
    Json desk()
    {
        Json tickets;
        sandbox().players().transaction([&] { tickets = sandbox().players().shared("support_tickets"); });
        return tickets.is_array() ? tickets : Json::array();
    }
    int keptTickets() const { return int(QDir(config.dataPath("support")).entryList(QDir::Files).size()); }
    static QString localized(const char* key) { return Localization::Localize(key); }

    QString reported;
};

TEST_F(ReportJourney, AReportIsOneTicketThatNamesTheMemberAndItsReasons)
{
    openReport();
    tap("reason#1");
    type("otherReason", "Keeps shouting");
    tap("sendReport");
    waitForText("popup_text_dialogue/message", localized("ticket_successfully_message"));
    EXPECT_FALSE(find("report"));

    // Stops the test here unless there is exactly one ticket, because desk()[0] below needs it.
    ASSERT_EQ(desk().size(), 1);
    EXPECT_EQ(keptTickets(), 1);
    const Json ticket = desk()[0];
    const QString subject = "Club Report UserID: " + player().id;
    EXPECT_EQ(ticket.at("subject").get<QString>(), subject);
    const QString body = ticket.at("comment").at("body").get<QString>();
    // The order is fixed: subject, reported member, ticked reasons, then the typed text. Here
    // reason#1 gives the "Spam or advertising" line.
    EXPECT_TRUE(body.startsWith(subject + "\n Reported UserID: " + reported +
                                "\n Spam or advertising\n Others reason: "
                                "Keeps shouting\n "))
        << body.toStdString();
    EXPECT_TRUE(body.contains("\nUserID: " + player().id + '\n')) << "the support block";
    EXPECT_EQ(ticket.at("requester").at("email"), "ann@mail.example");
}

TEST_F(ReportJourney, AFailedTicketKeepsTheFormAndItsTicks)
{
    openReport();
    // Only one request fails; the form must survive that failure with reason#0 still ticked.
    fault("script support/requests error 1 times");
    tap("reason#0");
    tap("sendReport");
    waitForText("popup_text_dialogue/message", localized("purchase_error_text"));
    tap("popup_text_dialogue/yes");
    waitGone("popup_text_dialogue");
    EXPECT_TRUE(find("report"));
    EXPECT_TRUE(Scene::require<Toggle>(find("reason#0"))->isOn());
    EXPECT_EQ(desk().size(), 0);
}

// The ticket goes to the desk, which outlives the club: it arrives once, and its wait ends with it.
TEST_F(ReportJourney, ATicketOnItsWayWhenTheClubIsLeftByBackOrHomeArrivesOnceAndTakesItsWaitWithIt)
{
    for (const bool byHome : {false, true}) {
        SCOPED_TRACE(byHome ? "home" : "back");
        // The second round starts with the first round's ticket on the desk: before is 0, then 1,
        // and the desk must end at 1, then 2.
        const auto before = desk().size();
        if (byHome) {
            // A member now: the club opens on its room.
            tap("clubButton");
            wait("clubRoom");
            waitUntil("the first page", [&] { return !chatView()->isBuilding(); });
            tap("memberRow#1");
            tap("reportMember");
            wait("report");
        } else {
            openReport();
        }
        fault("script support/requests delay 10");
        tap("sendReport");
        // A second send while the first is still delayed; the count of before + 1 below shows that
        // it adds no ticket.
        Scene::require<UIClubReport>(find("report"))->SendReport();
        step(0.5);
        ASSERT_TRUE(find("effect_wait"));
        if (byHome)
            tap("clubHome");
        else
            back();
        waitForLobby();
        // With the half second above, this passes the delay of 10, so the reply comes after the
        // club has been left.
        step(10);
        EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
        EXPECT_FALSE(find("effect_wait"));
        EXPECT_EQ(desk().size(), before + 1);
        EXPECT_TRUE(isReachable(find("clubButton")));
        // Lifts the delay before the next round sets its own.
        fault("clear");
    }
}

TEST_F(ReportJourney, APlayerWhoNeverWroteToTheTeamReportsWithoutAnAddress)
{
    openReport("");
    tap("sendReport");
    waitForText("popup_text_dialogue/message", localized("ticket_successfully_message"));
    ASSERT_EQ(desk().size(), 1);
    EXPECT_EQ(desk()[0].at("requester").at("email"), "");
    // No reason was ticked or typed, yet the body still names the reported member.
    EXPECT_TRUE(desk()[0].at("comment").at("body").get<QString>().contains("\n Reported UserID: " + reported));
}

} // namespace
