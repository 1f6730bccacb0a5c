/*
 * Checks when the shop strip shows its deal button and what the countdown on it says. The setup
 * keeps the shop from becoming ready by itself and leaves one promotion; a test then sets its
 * times, declares the shop ready and loads the lobby again, so that the strip is built from that
 * state. Time is either stepped or spent away from the app.
 */
#include "backend/SocialImpl.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/offers/PromotionVO.h"
#include "economy/shop/Shop.h"
#include "tests/lobby/LobbyTest.h"

namespace {

class ShopStripTest : public LobbyTest {
protected:
    /// A store that starts drops the promotions that it does not sell, so here it is made ready by hand. The deal is
    /// the first promotion alone: the other offers, which the strip counts too, are taken away.
    void SetUp() override
    {
        config.setValue("desktop.storeUnavailable", true);
        arrive();
        SocialEngine::backend().SuperOfferVo().clear();
        SocialEngine::backend().ThreePoVo().clear();
        deal = SocialEngine::backend().Promotions().front();
        SocialEngine::backend().Promotions().removeIf([this](const auto& promotion) { return promotion != deal; });
        // Without this trigger the promotion would not be one for the deal button.
        deal->Triggers.push_back({PopupVO::eTriggerType::deal_button});
        timerRequestsAtSignIn = posts("get_po_timer");
    }
    static void makeShopReady() { SocialEngine::backend().Shop->SetState(Shop::eShopState::BILLING_SUPPORT); }
    void timeDeal(double secondsLeft, double coolDownLeft)
    {
        // Cut to a whole second, so that the digits expected of the countdown do not depend on a
        // fraction.
        const double now = Storage::GetInstance().ServerTime = std::floor(Storage::GetInstance().ServerTime);
        SocialEngine::backend().SuperOfferVo().clear();
        deal->TimerSeconds = "3600";
        deal->ExpiredTime = now + secondsLeft;
        deal->CDEndTime = now + coolDownLeft;
        makeShopReady();
        returnToLobby();
    }

    std::shared_ptr<PromotionVO> deal;
    /// Super offers without a cool-down ahead ask for their times once.
    int timerRequestsAtSignIn = 0;
};

TEST_F(ShopStripTest, TheDealButtonComesBackOnceTheShopIsReady)
{
    returnToLobby();
    step(2);
    EXPECT_FALSE(find("deal"));
    makeShopReady();
    step(2);
    EXPECT_TRUE(find("deal"));
    EXPECT_FALSE(find("countdown"));
}

TEST_F(ShopStripTest, ATimedDealCountsDownThroughAPauseAndGoesAtItsEnd)
{
    timeDeal(250, 9999);
    // 250 seconds are 4:10; a moment later the rounded-down rest lies between 4:00 and 4:09.
    EXPECT_THAT(text("countdown").toStdString(), testing::StartsWith("00:04:0"));
    away(240);
    step(1);
    EXPECT_THAT(text("countdown").toStdString(), testing::StartsWith("00:00:0"));
    // 240 + 1 + 11 seconds exceed the deal's 250.
    step(11);
    EXPECT_FALSE(find("deal"));
}

TEST_F(ShopStripTest, ANewTimerIsAskedForOnceTenSecondsAfterTheCoolDown)
{
    // A refused request brings no new times, so the deal stays away until the event below.
    fault("action get_po_timer refuse");
    timeDeal(1, 2);
    // The cool-down ends at 2 seconds and the request is due at 12: none after 10 seconds, one
    // after 14.
    step(10);
    EXPECT_EQ(posts("get_po_timer"), timerRequestsAtSignIn);
    step(4);
    EXPECT_EQ(posts("get_po_timer"), timerRequestsAtSignIn + 1);
    EXPECT_FALSE(find("deal"));

    const double end = Storage::GetInstance().ServerTime + 7200;
    Events::instance().Raise(SocialPOTimerUpdatedEvent{
        {"id", deal->ID}, {"type", "po"}, {"timer_seconds", 7200}, {"expired_time", end}, {"cooldown_end_time", ""}});
    EXPECT_THAT(text("countdown").toStdString(), testing::StartsWith("01:59:5"));
}

TEST_F(ShopStripTest, TheSpinnerCoversTheBuyButtonForAsLongAsAPurchaseLasts)
{
    Events::instance().Raise(onShopPurchaseInitiated(deal->GetOpenProduct()));
    // The button still exists but is covered, so reachability is checked and not presence.
    EXPECT_FALSE(isReachable(find("buy")));
    Events::instance().Raise(UIProductBuyProcessCanceled(deal->GetOpenProduct()));
    EXPECT_FALSE(find("purchasing"));
}

} // namespace
