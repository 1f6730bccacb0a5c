/*
 * Opens popups straight through the popup manager on top of a signed-in guest's lobby, and checks
 * how they fit the screen, answer the back key, fill their contents and load from bundles. One
 * test loads a robot's picture, and the last group taps twice on a duplicate account's logout. The
 * fixtures sign in, let the lobby settle and close whatever it opened, so that a popup found later
 * is the test's own.
 */
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/root/SocialEngine.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/SignIn.h"
#include "ui/effects/EffectManager.h"
#include "ui/generic/SmallPopups.h"
#include "ui/pictures/SocialUserPictureQueue.h"
#include "ui/pictures/UIUserImage.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/SimpleAssetList.h"

namespace {

struct PopupJourney : JourneyTest {
    void SetUp() override
    {
        signInAsGuest(*this);
        step(2);
        popups().CloseAll();
    }
    static PopupManager& popups() { return *PopupManager::GetInstance(); }
};

// Stands apart from PopupJourney because the window size must be set before the sign-in, and that
// fixture's SetUp has already signed in by the time a test body runs.
struct PopupOnScreen : JourneyTest, testing::WithParamInterface<QSize> {};

// The item's rectangle in the root's coordinates, with any scaling on the way applied, so that it
// can be compared with the screen.
QRectF placeOf(const QQuickItem* item)
{
    return item->mapRectToItem(Scene::root(), {0, 0, item->width(), item->height()});
}

} // namespace

TEST_P(PopupOnScreen, TallPopupsKeepClearOfTheEdges)
{
    windowSize = GetParam();
    signInAsGuest(*this);
    step(2);
    PopupManager::GetInstance()->CloseAll();
    // Takes 10 off each side: a root of 540 by 960 leaves x from 10 to 530 and y from 10 to 950.
    const QRectF screen = placeOf(Scene::root()).adjusted(10, 10, -10, -10);
    for (const char* part : {"popup_bank/close", "popup_bank/later", "popup_bank/=Coin Shop"}) {
        // The first pass opens the popup and the later ones use it again, so it is not stacked
        // once for each part.
        if (!find("popup_bank"))
            PopupManager::GetInstance()->AddPopup("popup_bank");
        step(1);
        const QQuickItem* item = find(part);
        ASSERT_TRUE(item) << part;
        EXPECT_TRUE(screen.contains(placeOf(item))) << part;
    }
    tap("popup_bank/later");
}

INSTANTIATE_TEST_SUITE_P(PopupJourney, PopupOnScreen, testing::Values(QSize(540, 960), QSize(540, 1200)),
                         [](const auto& info) { return "tall" + std::to_string(info.param.height()); });

TEST_F(PopupJourney, TheBackKeyClosesAPopupButADuplicateAccountCanOnlyLogOut)
{
    popups().AddPopup("popup_rate_up", false);
    back();
    waitGone("popup_rate_up", 0.1);

    popups().AddPopup("popup_duplicate", false, "popup_duplicate", true);
    back();
    // This tap needs the popup to be there still, which is what shows that the back key left it
    // open.
    tap("popup_duplicate/logout");
    wait("login_guest");
    EXPECT_FALSE(popups().HasPopup());
}

TEST_F(PopupJourney, ThePowerUpRowsOpenEmptyOutsideTheClassicRoom)
{
    popups().AddPopup("popup_powerup_info");
    step(1);
    EXPECT_TRUE(find("popup_powerup_info"));
    EXPECT_FALSE(find("popup_powerup_info/PowerUpInfo"));
    // Opening outside the room is reported once in the log and does not keep the popup from
    // showing.
    EXPECT_EQ(logged("No classic room whose power-ups to list"), 1);
}

TEST_F(PopupJourney, TheLevelUpWindowShowsThePlayersBets)
{
    popups().AddPopup<LevelupPopupWindow>("popup_levelup_window")->setLevel(7, 250);
    const List<double> bets = SocialEngine::backend().GetUserVO()->BetStepValuesList();
    EXPECT_EQ(text("popup_levelup_window/level"), "Level 7");
    EXPECT_EQ(text("popup_levelup_window/prize"), "250$");
    // The space in front keeps a longer number from passing: a highest bet of 100 must not match a
    // text that ends in 1100.
    EXPECT_TRUE(text("maxBet").endsWith(' ' + QString::number(bets.back())));
}

TEST_F(PopupJourney, ABundledPopupKeepsTheSpinnerAndAMissingBundleTakesItDown)
{
    List<BasicPopup*> loaded;
    const auto onLoad = [&](BasicPopup* popup) { loaded.push_back(popup); };
    popups().AddPopupAssetBundle("popup_that_no_bundle_holds", onLoad);
    EXPECT_TRUE(find("effect_wait"));
    waitGone("effect_wait");
    // Compares the whole list, so the callback must have run exactly once, and with null.
    EXPECT_EQ(loaded, List<BasicPopup*>{nullptr}) << "an opener hears that nothing came";
    loaded.clear();

    SimpleAssetList preloaded;
    preloaded.m_KeyValueList = {Template::find("Popups/popup_info").variant("popup_rules", {})};
    popups().m_PreloadedPopupList = &preloaded;
    popups().AddPopup("popup_rate_up");
    popups().AddPopupAssetBundle("popup_rules", onLoad, true, {}, true);
    // Checked without a wait: a popup from the preloaded list reaches the callback before the call
    // returns, unlike the missing bundle above.
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_TRUE(loaded.front()->isActive());
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 1);
}

TEST_F(PopupJourney, ARobotsPictureComesFromTheHostThatSignInNames)
{
    const QQuickItem* picture = show("PlayerPicture { SocialUserPictureQueue {} }");
    auto* frame = Scene::require<UIUserImage>(picture);
    // The file name comes without a host, so the picture can load only after a sign-in, which
    // SetUp has done.
    Scene::require<SocialUserPictureQueue>(picture)->Queue({}, "bot", frame->receiver(), "face_4.png");
    waitUntil("the picture", [&] { return frame->HasPicture(); });
}
namespace {

// The duplicate account's notice has only its logout. A second tap where that button stood lands on the notice of the
// logout, whose way to stay signed in must not be there yet: the player would be signed in again, having asked for
// the opposite.
class LoggingOutAsADuplicate : public PopupJourney, public testing::WithParamInterface<double> {};

TEST_P(LoggingOutAsADuplicate, IsNotCalledOffByASecondTap)
{
    // Holds the first logout back by six seconds, so that it is still pending when the second tap
    // lands, at most 0.8 seconds after the first.
    fault("action logout delay 6 1 times");
    popups().AddPopup("popup_duplicate", false, "popup_duplicate", true);
    step(1);
    // Taken before the first tap, while the button still exists. The second tap goes to this bare
    // point, whatever lies there by then.
    const QPointF logout = middleOf(find("popup_duplicate/logout"));
    tap("popup_duplicate/logout");
    step(GetParam());
    press(logout);
    release(logout);
    step(0.5);
    EXPECT_TRUE(SocialEngine::backend().IsLoggingOut());
    EXPECT_EQ(logged("Logout cancelled"), 0);
    // The limit of 15 covers the six seconds of delay and the way back to the login screen.
    wait("login_guest", 15);
}

// Three moments for the second tap while the notices change over. The names count tenths of a
// second, so 0.4 becomes After4Tenths.
INSTANTIATE_TEST_SUITE_P(Journeys, LoggingOutAsADuplicate, testing::Values(0.2, 0.4, 0.8),
                         [](const auto& info) { return "After" + std::to_string(int(info.param * 10)) + "Tenths"; });

} // namespace
