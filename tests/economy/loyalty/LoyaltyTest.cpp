/*
 * Checks loyalty records and the controllers that watch them on screen. The record test reads
 * privileges straight from a table, while the others sign in, raise the level through storage,
 * show controllers and step time forward. Storage holds the level and the end of its raise. The
 * controllers act on both, so signing in and raising come before the step that is checked.
 */
#include "core/events/PlayerEvents.h"
#include "economy/loyalty/LobbyLoyaltyController.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/widgets/Image.h"
#include "tests/support/Models.h"

namespace {

using LoyaltyRecordTest = RecordTest;

class LoyaltyTest : public ModelTest {
protected:
    LobbyLoyaltyController* showButtons()
    {
        return Scene::require<LobbyLoyaltyController>(show(R"(Item {
            width: 400; height: 400
            Image { id: button; objectName: "loyalty_badge"; Tag { tag: "ImageLoyaltyIcon" } }
            Item { id: open; objectName: "vip_open" }
            Item { id: lock; objectName: "vip_lock" }
            Item { id: hint; objectName: "vip_hint"; visible: false }
            LobbyLoyaltyController {
                m_LoyaltyButton: button; m_LoyaltyVIPButtonOpen: open; m_LoyaltyVIPButtonLock: lock
                m_LoyaltyVIPButtonTips: hint
            }
        })"));
    }
    // The end is an absolute server time, so `seconds` counts from the moment of the call, and a
    // second call replaces the first end.
    void raiseTo(int level, double seconds)
    {
        storage.setLoyaltyLevel(level);
        storage.setLoyaltyBuffEndTime(storage.ServerTime + seconds);
    }
    static int level() { return backend().LoyaltyVO()->Level(); }
};

TEST_F(LoyaltyRecordTest, PrivilegesFollowTheLiveLevelAndGapsReadAsNothing)
{
    // The level is an index into the privileges. Level 1 gives 0.25 even though both numbers are
    // text, but "Yes" doesn't count as "yes". Level 2 meets the stray 7 and level 6 runs past the
    // list, so both give nothing.
    const Dict block = table(R"({"loyalty_level": "1", "privileges": [{"hourly_bonus": 0}, {"hourly_bonus": "0.25",
                                 "is_mission_refresh": "Yes"}, 7, {"hourly_bonus": 1, "is_mission_refresh": "yes"}]})");
    const LoyaltyVO loyalty(block);
    EXPECT_EQ(loyalty.HourlyBonus(), 0.25);
    EXPECT_EQ(loyalty.PurchaseChipsBonus(), 0);
    EXPECT_FALSE(loyalty.IsMissionRefresh());

    // The record was built before these changes and still sees them, so it shares the table and
    // reads the level at each call.
    for (const auto& [level, bonus] : {std::pair(2, 0), {3, 1}, {6, 0}}) {
        block.set("loyalty_level", level);
        EXPECT_EQ(loyalty.HourlyBonus(), bonus);
        EXPECT_EQ(loyalty.IsMissionRefresh(), level == 3);
    }
    EXPECT_EQ(LoyaltyVO::FromUserData(Dict{{"loyalty", 5}})->PurchaseBonus(), 0);
    EXPECT_EQ(LoyaltyVO::GetLoyaltyName(9), "Vantry Elite");
}

TEST_F(LoyaltyTest, TheEndOfARaiseLowersTheLevelOnceHoweverManyWatch)
{
    signIn();
    raiseTo(3, 2);
    // With the lobby's own controller, at least three watchers see the raise end. If each lowered
    // the level, it would fall below 2 and more than one event would be heard.
    show("Item { GameLoyaltyController {} GameLoyaltyController {} }");
    showButtons();
    const auto falls = heard<SocialUserLoyaltyLevelDownEvent>();

    step(1.5);
    EXPECT_EQ(level(), 3);
    // The lobby's header shows the badge too, and is the first that the tag finds.
    EXPECT_EQ(Scene::require<Image>(find("loyalty_icon"))->source(), "loyalty/level_3");
    step(1);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(falls->count(), 1);
    EXPECT_EQ(Scene::require<Image>(find("loyalty_icon"))->source(), "loyalty/level_2");
}

TEST_F(LoyaltyTest, ARaiseThatWasRenewedLastsUntilItsNewEnd)
{
    signIn();
    raiseTo(3, 1);
    show("Item { GameLoyaltyController {} }");
    frames(2);
    // The new end comes while the controller is already waiting for the old one. Two seconds on,
    // the first end has passed and the level must hold. After four, the second has passed too.
    raiseTo(3, 3);
    step(2);
    EXPECT_EQ(level(), 3);
    step(2);
    EXPECT_EQ(level(), 2);
}

TEST_F(LoyaltyTest, TheLockedVipButtonShowsItsHintForTwoSecondsFromTheFirstTap)
{
    signIn();
    LobbyLoyaltyController* buttons = showButtons();
    frames(2);
    EXPECT_TRUE(find("vip_lock") && !find("vip_open"));

    buttons->onVIPButtonClicked();
    // The second tap comes at 1.2 s and the check at 2.2 s. A tap that restarted the two seconds
    // would keep the hint up until 3.2 s.
    step(1.2);
    buttons->onVIPButtonClicked();
    EXPECT_TRUE(find("vip_hint"));
    step(1);
    EXPECT_FALSE(find("vip_hint"));

    buttons->onVIPButtonClicked();
    step(1.6);
    EXPECT_TRUE(find("vip_hint")) << "the second tap must not have left an animation behind";
}

} // namespace
