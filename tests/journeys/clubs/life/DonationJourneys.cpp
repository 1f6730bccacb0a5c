#include "backend/records/SettingsVO.h"
#include "clubs/donation/UIDonationPage.h"
#include "clubs/model/ClubVO.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "tests/journeys/clubs/ClubJourney.h"

namespace {

/// A member of Night Owls, who may give five steps of 1,000 coins a day; the club's second level needs 4,000.
class DonationJourney : public ClubJourney {
protected:
    void SetUp() override
    {
        ClubJourney::SetUp();
        sandbox().fixtures().patch("clubs", R"({"donation": {"baseCoins": 1000, "timesPerDay": 5}})");
        sandbox().fixtures().edit("clubs")["levels"][1]["donation"] = 4000;
    }
    void enterNightOwls(qint64 coins)
    {
        arriveWith(10, coins);
        openClubs();
        tapClub("Night Owls");
        tap("join");
        wait("clubRoom");
        waitUntil("the first page", [&] { return !chatView()->isBuilding(); });
    }
    void reenter()
    {
        tap("clubButton");
        wait("clubRoom");
        waitUntil("the first page", [&] { return !chatView()->isBuilding(); });
    }
    /// Where the chooser's knob stops for that step of five.
    void choose(int step)
    {
        const QQuickItem* chooser = find("donationChooser");
        const QPointF at = chooser->mapToItem(
            Scene::root(),
            QPointF(std::clamp(chooser->width() * (step - 1) / 4.0, 1.0, chooser->width() - 1), chooser->height() / 2));
        press(at);
        release(at);
    }
    UIDonationPage& page() const { return *Scene::findInChildren<UIDonationPage>(find("donationPage")); }
    /// The steps that can still be given, by their look.
    int openSteps() const
    {
        int open = 0;
        for (const Ref<UIDonationStep>& step : page().steps())
            open += step->item()->opacity() == 1 ? 1 : 0;
        return open;
    }
    bool isGrey() const { return page().m_DonationBtnImage->color() != QColor(Qt::white); }
};

TEST_F(DonationJourney, StepsAreGivenUntilNoneAreLeftAndComeBackADayLater)
{
    enterNightOwls(10'000);
    tap("donationInfo");
    EXPECT_EQ(text("tipsText03"), "4,000 coins to the next level");
    // A tap anywhere closes it.
    press({560, 1500});
    release({560, 1500});
    waitGone("tips");
    openDonationPage();
    EXPECT_EQ(openSteps(), 5);
    EXPECT_EQ(text("donationStep#0/stepCoinsText").remove(QRegularExpression("\\D")), "1000");
    choose(3);
    EXPECT_TRUE(find("donationStep#2/stepCoins"));
    EXPECT_FALSE(find("donationStep#0/stepCoins"));
    tap("donate");
    waitForText("coins", "7,000");
    waitGone("donationPage");
    waitUntil("the club's total", [&] { return chatView()->ClubVO->donation == 3'000; });
    EXPECT_EQ(player().coins, 7'000);

    // Two left: the knob goes back from the last step to the second.
    openDonationPage();
    EXPECT_EQ(openSteps(), 2);
    choose(5);
    EXPECT_EQ(page().GetCurrentStep(), 2);
    EXPECT_TRUE(find("donationStep#1/stepCoins"));
    EXPECT_FALSE(find("donationStep#4/stepCoins"));
    tap("donate");
    waitForText("coins", "5,000");
    waitGone("donationPage");
    // Each donation carries only its number of steps.
    const auto donations = sandbox().traffic().extensionRequests("donation");
    ASSERT_EQ(donations.size(), 2u);
    for (const auto& donation : donations)
        EXPECT_EQ(donation.params.keys(), QStringList{"donation"});

    openDonationPage();
    EXPECT_EQ(openSteps(), 0);
    EXPECT_TRUE(isGrey());
    wait("donationTimer");
    EXPECT_FALSE(text("donationTimerText").isEmpty());
    tap("donate");
    waitForText("scrollTipText", "You can donate 5 times a day");
    EXPECT_EQ(player().coins, 5'000);

    // A day after the first donation, as the server keeps it.
    sandbox().players().update(player().id, [&](sandbox::Player& record) {
        record.state("clubs")["donations"]["start"] = sandbox().now() - 86'400;
    });
    tap("clubHome");
    waitForLobby();
    reenter();
    openDonationPage();
    EXPECT_EQ(openSteps(), 5);
    EXPECT_FALSE(isGrey());
    EXPECT_FALSE(find("donationTimer"));
}

TEST_F(DonationJourney, TheNextLevelsTotalShowsTheNewLevelItsBarAndItsMemberLimit)
{
    enterNightOwls(10'000);
    EXPECT_EQ(text("roomLevel").remove(QRegularExpression("\\D")), "1");
    openDonationPage();
    // The coins still missing are bare digits, unlike the tip's.
    EXPECT_TRUE(text("donationMissing").endsWith(" 4000")) << text("donationMissing").toStdString();
    EXPECT_TRUE(text("nextMembers").contains("35"));
    choose(4);
    tap("donate");
    waitUntil("the new level", [&] { return text("roomLevel").endsWith("2"); });
    waitUntil("the level-up", [&] { return lastMessages(1) == "levelUpMessage"; });
    EXPECT_TRUE(text("levelUpMessage").contains("35"));
    tap("clubInfo");
    wait("clubRoom/tips");
    EXPECT_TRUE(text("clubRoom/tips").contains("35")) << text("clubRoom/tips").toStdString();
}

TEST_F(DonationJourney, ShortCoinsOpenTheShopAndTheGuideComesBackUntilItsOk)
{
    enterNightOwls(2'500);
    tap("openDonation");
    wait("donationPage/guideOk");
    tap("clubHome");
    waitForLobby();
    reenter();
    tap("openDonation");
    wait("donationPage/guideOk");
    tap("donationPage/guideOk");
    waitGone("donationPage/guideOk");
    tap("donationPage/close");
    waitGone("donationPage");
    tap("openDonation");
    step(1);
    EXPECT_FALSE(find("donationPage/guideOk"));

    choose(3);
    tap("donate");
    wait("popup_bank");
    EXPECT_FALSE(find("donationPage"));
    EXPECT_EQ(sent("donation"), 0u);
}

// The line closes with the scene: what it did not answer ends its wait there, and the balance shown is the server's.
TEST_F(DonationJourney, ADonationHeldWhileTheClubIsLeftLeavesNoWaitAndTheServersBalance)
{
    enterNightOwls(10'000);
    for (const bool byHome : {false, true}) {
        SCOPED_TRACE(byHome ? "home" : "back");
        if (byHome)
            reenter();
        openDonationPage();
        choose(1);
        fault("command donation delay 4");
        tap("donate");
        tap("donate");
        leaveWhileHeld(byHome);
        EXPECT_TRUE(isReachable(find("clubButton")));
        waitForText("coins", Utils::FormatBalance(double(player().coins)));
        fault("clear");
    }
    EXPECT_EQ(sandbox().traffic().extensionRequests("donation").size(), 2u) << "one for each try";
}

// The club, not the page, keeps the donation that is out: the page closed and opened again cannot give it twice.
TEST_F(DonationJourney, ADonationOutLocksTheButtonOfThePageOpenedAgain)
{
    enterNightOwls(10'000);
    openDonationPage();
    choose(1);
    fault("command donation delay 3");
    tap("donate");
    step(0.3);
    tap("donationPage/close");
    waitGone("donationPage");
    openDonationPage();
    EXPECT_FALSE(page().m_DonationBtn->isInteractable());
    tap("donate");
    waitForText("coins", "9,000");
    step(2);
    EXPECT_EQ(sent("donation"), 1u);
    EXPECT_EQ(player().coins, 9'000);
    fault("clear");
}

// A donation that the club server holds past the backend's time-out ends there: the veil goes, the player is told and
// the button gives again. The held one, carried out late, frees nothing of the one given since, and the header ends at
// the server's balance.
TEST_F(DonationJourney, ADonationHeldPastItsTimeOutEndsThereAndItsLateAnswerFreesNoOther)
{
    const double timeout = SettingsVO().APITimeout();
    enterNightOwls(10'000);
    openDonationPage();
    choose(1);
    fault(QString("command donation delay %1 1 times").arg(timeout + 5));
    tap("donate");
    wait("effect_loader", 6);
    EXPECT_TRUE(isReachable(find("clubHome")));
    wait("=" + Localization::Localize("club_request_unanswered"), timeout);
    EXPECT_FALSE(find("effect_loader"));
    tap("popup_text_dialogue/yes");
    waitGone("popup_text_dialogue");

    openDonationPage();
    EXPECT_TRUE(page().m_DonationBtn->isInteractable());
    choose(1);
    fault("command donation delay 10 1 times");
    tap("donate");
    step(6);
    EXPECT_EQ(player().coins, 9'000) << "the held donation was carried out";
    EXPECT_FALSE(find("popup_text_dialogue"));
    EXPECT_FALSE(page().m_DonationBtn->isInteractable()) << "the late answer freed the donation given since";
    waitGone("donationPage", 8);
    EXPECT_FALSE(find("popup_text_dialogue"));
    EXPECT_EQ(sent("donation"), 2u);
    waitForText("coins", "8,000");
}

} // namespace
