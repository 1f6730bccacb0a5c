/*
 * Covers the side menu and the player's bar in the header: badges, the support entry, opening and
 * closing, and double experience. State is written to Storage first and then announced by an event
 * or shown by a newly loaded lobby, because the widgets refresh at those moments. Presenter
 * members are inspected directly where a name lookup cannot tell, as with a grey icon or the
 * panel's position.
 */
#include "backend/records/DoubleXpVO.h"
#include "core/events/AccountEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "lobby/header/UIManager.h"
#include "lobby/header/UserBar.h"
#include "lobby/sidebar/LobbySideBarViewPresenter.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/popups/PopupManager.h"

namespace {

class SideMenuTest : public LobbyTest {
protected:
    // Looked up anew on each call, since loading the lobby again replaces the presenter.
    static LobbySideBarViewPresenter& menu()
    {
        return *Ref(Scene::findInChildren<LobbySideBarViewPresenter>(Scene::root()));
    }
    static Toggle& support() { return *Ref(menu().m_Support.get()); }
    static QStringList opened() { return DesktopUrlOpener::instance().opened(); }
    void openMenu()
    {
        tap("side_menu_button");
        step(0.6);
    }
};

TEST_F(SideMenuTest, TheBadgesCountWhatTheProfileStillLacks)
{
    // One of three preferences is answered. The two open ones and the unverified email make the 3
    // on the badge.
    patchLogin(Json::parse(R"({"user_info": {"preferences_answer": [{"preferences_id": 1, "answer": "Blackout"}]}})"));
    arrive();
    Storage& storage = Storage::GetInstance();
    storage.setIsPhoneVerified(true);
    storage.setIsEmailVerified(false);
    Events::instance().Raise(UIReminderCountUpdateEvent());
    EXPECT_EQ(text("side_menu_badge"), "3");
    openMenu();
    EXPECT_EQ(text("side_menu_portrait_badge"), "3");
    EXPECT_EQ(text("side_menu_name"), text("lobby_user_bar/progress/name"));

    storage.setIsEmailVerified(true);
    patchLogin(Json::parse(R"({"user_info": {"preferences_answer": [{"preferences_id": 1, "answer": "a"},
        {"preferences_id": 2, "answer": "b"}, {"preferences_id": 3, "answer": "c"}]}})"));
    arriveAgain();
    // Set again because the game has started over and signed in since.
    Storage::GetInstance().setIsPhoneVerified(true);
    Storage::GetInstance().setIsEmailVerified(true);
    Events::instance().Raise(UIReminderCountUpdateEvent());
    EXPECT_FALSE(find("side_menu_badge"));
    // An entry whose popup the app lacks is not drawn.
    openMenu();
    const auto& popups = *PopupManager::GetInstance();
    // Compared with the manager's own answer, so the check holds whether or not the popup is part
    // of the app.
    EXPECT_EQ(find("side_menu_support_form") != nullptr, popups.HasTemplate("popup_zendesk"));
    EXPECT_EQ(find("settings") != nullptr, popups.HasTemplate("popup_settings"));
}

TEST_F(SideMenuTest, SupportChatIsLockedBelowTheLevelThatTalksToUsAndFollowsTheLevel)
{
    Storage::GetInstance();
    arrive();
    EXPECT_EQ(menu().VIPServiceRequiredLevel, 3);
    // One below the required level. The lobby is loaded again so that the menu is built with it.
    Storage::GetInstance().setLoyaltyLevel(2);
    returnToLobby();
    openMenu();
    EXPECT_TRUE(find("side_menu_support_lock"));
    EXPECT_FALSE(support().isInteractable());
    EXPECT_TRUE(menu().m_SupportIcon->isGrey());

    Storage::GetInstance().setLoyaltyLevel(3);
    // The level is stored before it is announced, and the menu that already stands has to unlock
    // without a reload.
    Events::instance().Raise(SocialUserLoyaltyLevelUpEvent{{"level_before", 2}, {"level_after", 3}});
    EXPECT_FALSE(find("side_menu_support_lock"));
    EXPECT_TRUE(support().isInteractable());
    EXPECT_FALSE(menu().m_SupportIcon->isGrey());

    Storage::GetInstance().setLoyaltyLevel(2);
    Events::instance().Raise(SocialUserLoyaltyLevelDownEvent());
    EXPECT_TRUE(find("side_menu_support_lock"));
    EXPECT_FALSE(support().isInteractable());
}

TEST_F(SideMenuTest, SupportOpensTheChatAndThePageTooUnlessTheAppWasLeft)
{
    arrive();
    Storage::GetInstance().setLoyaltyLevel(3);
    // Only the event matters to the popup; it must be dismissed before the menu can be tapped.
    Events::instance().Raise(SocialUserLoyaltyLevelUpEvent{{"level_before", 0}, {"level_after", 3}});
    // The rise is announced first.
    tap("popup_loyalty_levelup-PopupSocialHandler/ok");
    waitGone("popup_loyalty_levelup-PopupSocialHandler");
    openMenu();
    const int before = opened().count();
    tap("side_menu_support");
    // The page follows the chat after a delay, which this step outlasts.
    step(1.2);
    EXPECT_EQ(opened().mid(before),
              QStringList({"https://chat.example/vantry-bingo", "https://social.example/vantry-bingo"}));
    // The entry is a toggle that switches itself off again, so the next tap counts as a new one.
    EXPECT_FALSE(support().isOn());

    // The chat took the player out of the app, so the page is not opened on top of it.
    tap("side_menu_support");
    // Leaves within the delay, so the page that was still to come is dropped.
    away(5);
    step(1.2);
    // Skips the two addresses opened by the first tap.
    EXPECT_EQ(opened().mid(before + 2), QStringList({"https://chat.example/vantry-bingo"}));
}

TEST_F(SideMenuTest, ClosingWhileItOpensEndsWhereItBegan)
{
    arrive();
    QQuickItem* panel = menu().m_SideBar;
    // Taken before the first tap, as the position the panel must return to.
    const qreal closed = panel->x();
    tap("side_menu_button");
    // Well short of the 0.6 seconds the other tests allow for opening, so the closing tap meets
    // the panel on its way.
    step(0.2);
    EXPECT_TRUE(find("side_menu_block"));
    tap("side_menu_block");
    step(0.6);
    EXPECT_DOUBLE_EQ(panel->x(), closed);
    EXPECT_FALSE(find("side_menu_block"));
}

TEST_F(SideMenuTest, TheBackKeyClosesTheMenuBeforeItAsksToLeave)
{
    arrive();
    QQuickItem* panel = menu().m_SideBar;
    const qreal closed = panel->x();
    openMenu();
    back();
    step(0.6);
    EXPECT_DOUBLE_EQ(panel->x(), closed);
    EXPECT_FALSE(find("side_menu_block"));
    // One press is spent on the menu alone; the question about leaving takes a second one.
    EXPECT_FALSE(find("popup_text_dialogue"));

    back();
    wait("popup_text_dialogue");
    EXPECT_EQ(text("popup_text_dialogue/message"), "Do you really want to leave the game?");
}

TEST_F(SideMenuTest, DoubleExperienceShowsItsStarAndTimeUntilItEnds)
{
    arrive();
    Storage& storage = Storage::GetInstance();
    storage.ServerTime = std::floor(storage.ServerTime);
    storage.DoubleXp()->Add(90);
    returnToLobby();
    // 90 seconds are 1:30, or 1:29 once a fraction has passed while the lobby loaded.
    EXPECT_TRUE(find("=00:01:29") || find("=00:01:30"));
    EXPECT_TRUE(find("DoubleXpStar"));
    auto& bar = *Ref(Scene::findInChildren<UserBar>(UIManager::GetInstance()->item()));
    EXPECT_TRUE(bar.m_DoubleXpStar->isVisible());
    EXPECT_TRUE(bar.m_ArrowGroup->isActive());

    // The arrows are active throughout the bonus but become visible when experience is gained.
    Events::instance().Raise(UIObtainXpEvent());
    step(0.1);
    EXPECT_GT(bar.m_ArrowGroup->item()->opacity(), 0);

    // One second more than the 90 that were added.
    step(91);
    EXPECT_FALSE(bar.m_DoubleXpStar->isVisible());
    EXPECT_FALSE(bar.m_ArrowGroup->isActive());
}

} // namespace
