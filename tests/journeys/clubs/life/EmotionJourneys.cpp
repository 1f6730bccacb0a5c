#include "clubs/connection/SFSClub.h"
#include "clubs/scene/ClubSystem.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Controls.h"
#include "tests/journeys/clubs/ClubJourney.h"
#include "tools/harness/OtherProcess.h"
#include "tools/harness/SignIn.h"

namespace {

using sandbox::Player;

/// Two players in Night Owls; the first has 20 chips, and the cool one is the first of the emotions for sale, at 5.
class EmotionJourney : public ClubJourney {
protected:
    void SetUp() override
    {
        ClubJourney::SetUp();
        // The robot members keep quiet, so that the last lines are the players'.
        sandbox().fixtures().patch("clubs", R"({"robots": {"chatSeconds": 100000}})");
        sandbox().fixtures().edit("clubs")["emotions"][6] = {{"icon_id", 7}, {"price_coins", 0}, {"price_dinero", 5}};
    }
    void enterNightOwls()
    {
        openClubs();
        tapClub("Night Owls");
        tap("join");
        wait("clubRoom");
        waitUntil("the first page", [&] { return !chatView()->isBuilding(); });
    }
    OtherProcess& secondMember()
    {
        OtherProcess& other = anotherPlayerAtClub("Night Owls");
        other.tap("join");
        other.wait("clubRoom", 20);
        return other;
    }
};

TEST_F(EmotionJourney, AFiveChipEmotionIsBoughtOnceThenSentToEveryMember)
{
    arriveWith(10, 0, 20);
    enterNightOwls();
    OtherProcess& other = secondMember();

    tap("emotions");
    wait("emotionList");
    const QString cool = "paidEmotions/emotion#0";
    EXPECT_EQ(text(cool + "/PriceText ").remove(' '), "5");
    tap(cool);
    waitForText("chips", "15");
    waitGone(cool + "/emotionPrice");
    EXPECT_EQ(player().chips, 15);
    EXPECT_TRUE(find("emotionList")) << "a purchase keeps the list open";

    tap(cool);
    wait("ownEmotionLine");
    EXPECT_FALSE(find("emotionList"));
    EXPECT_EQ(lastMessages(1), "ownEmotionLine");
    other.wait("emotionLine", 20);
    EXPECT_FALSE(other.has("ownEmotionLine"));

    // Sent again, and asked for again past the client: paid once.
    tap("emotions");
    tap(cool);
    waitUntil("the second", [&] { return count("ownEmotionLine") == 2; });
    Scene::findInChildren<ClubSystem>(Scene::root())->server()->BuyClubEmotion(7);
    waitForText("popup_text_dialogue/message", Localization::Localize("clubEmotionBought"));
    EXPECT_EQ(sent("purchase_icon"), 2u);
    EXPECT_EQ(player().chips, 15);
}

TEST_F(EmotionJourney, TooFewChipsOpenTheShopAndSendNothing)
{
    arriveWith(10, 0, 4);
    enterNightOwls();
    tap("emotions");
    tap("paidEmotions/emotion#0");
    wait("popup_bank");
    EXPECT_EQ(sent("purchase_icon"), 0u);
}

} // namespace
