/*
 * Plays the offers, the shop and the piggy bank from the lobby or a room through the store's
 * payment sheet to the credited coins. A test shapes the offers in the sandbox's fixtures first
 * and then enters the lobby, because the game reads them at sign-in. After a purchase it checks
 * the balance on screen and then the settled one. Most sums start from the 1,000 coins a player
 * arrives with.
 */
#include "backend/SocialImpl.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "core/util/Utils.h"
#include "economy/offers/PromotionDisplayerPopup.h"
#include "economy/offers/PromotionVO.h"
#include "economy/offers/SuperOfferPopupView.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/offers/ThreePromotionPopupView.h"
#include "economy/shop/Shop.h"
#include "engine/widgets/Controls.h"
#include "tests/economy/shop/ShopFixture.h"
#include "tools/harness/BlackoutPlay.h"
#include "tools/harness/ClassicPlay.h"
#include "tools/harness/ItemQuery.h"

namespace {

/// A player with 1,000 coins who has seen the tutorial's offers, so that the lobby's passes are not held back.
struct OfferJourney : ShopFixture {
    void SetUp() override
    {
        ShopFixture::SetUp();
        sandbox().fixtures().patch("tutorial", R"({"steps": []})");
    }

    /// The offer of the fixture with that id.
    Json& offer(const std::string& id)
    {
        // Walks the fixture's own list by reference, so what a caller writes to the returned offer
        // changes what the sandbox serves.
        for (Json& each : sandbox().fixtures().edit("offers")["list"]) {
            if (each.value("id", "") == id)
                return each;
        }
        // An unknown id ends the test at once. Otherwise a mistyped name would leave the offers as
        // they were, and the test would fail later for no visible reason.
        throw std::runtime_error("no offer " + id);
    }
    /// Gives an offer only these triggers.
    void trigger(const std::string& id, const Json& triggers) { offer(id)["triggers"] = triggers; }
    /// Ends it that many seconds after the sign-in, in place of the end of the day.
    void endIn(const std::string& id, qint64 seconds)
    {
        // The end is an absolute time on the sandbox's clock, and the remaining seconds are
        // written beside it so that both agree. update() replaces these four keys and keeps the
        // rest of the offer.
        const qint64 end = sandbox().now() + seconds;
        offer(id).update(
            {{"is_timed", false}, {"timer_seconds", seconds}, {"expired_time", end}, {"cooldown_end_time", end}});
    }

    // A template because promotions, super offers and three-offers come as lists of different
    // record types that have an ID in common.
    template <class Offer>
    static std::shared_ptr<Offer> record(const QString& id, const List<std::shared_ptr<Offer>>& all)
    {
        return all.firstWhere([&](const auto& each) { return each->ID == id; });
    }
    static SocialImpl& backend() { return SocialEngine::backend(); }
    bool isInteractable(const QString& name) const { return qobject_cast<PointerArea*>(find(name))->isInteractable(); }

    /// Starts the game over, as a long pause does, so that the backend's changes come with a new sign-in.
    void signInAgain()
    {
        // The login view is awaited first, so that enterLobby() does not start while the old lobby
        // is still up.
        SceneUtils::LoadScene(0);
        wait("Login");
        enterLobby();
    }
    void returnToLobby()
    {
        // The old and the new lobby have the same name, so finding one proves nothing. The
        // reference turns null when the old item is destroyed, and only then does a found lobby
        // count as the new one.
        const Ref<QQuickItem> before = wait("Lobby");
        SocialEngine::instance->loadView(SocialEngine::VIEW_LOBBY);
        waitUntil("a new lobby", [&] { return !before && find("Lobby"); });
    }

    void payInStore()
    {
        tap("system_sheet/pay");
        wait(k_CompletedPopup);
    }
};

TEST_F(OfferJourney, APromotionAddsTheLoyaltyBonusAndIsCreditedOnce)
{
    // A quarter more on purchases turns the promotion's 1,000,000 coins into 1,250,000. With the
    // 1,000 the player has, the balance ends at 1,251,000.
    sandbox().fixtures().edit("loyalty")["privileges"][0]["purchase_bonus"] = 0.25;
    enterLobby();
    const auto weekend = record("weekend", backend().Promotions());
    ASSERT_TRUE(PromotionDisplayerPopup::OpenPromotion(weekend));

    const QString popup = "popup_dynamic_mx_promotionweekend/";
    waitForText(popup + "amount", "1,250,000");
    waitForText(popup + "bonus", "+25.0%");
    EXPECT_EQ(text(popup + "buy"), "$4.99");
    EXPECT_EQ(text(popup + "previous_price"), "$9.98");
    // Opened again while it waits, it shows once.
    PromotionDisplayerPopup::OpenPromotion(weekend);
    step(1);
    // Counts the items of that name, because find() would be content with one even if two popups
    // lay on top of each other.
    EXPECT_EQ(std::ranges::count_if(
                  reachableItems(),
                  [](QQuickItem* item) { return item->objectName() == "popup_dynamic_mx_promotionweekend"; }),
              1);

    tap(popup + "buy");
    payInStore();
    waitForText("coins_gained", "1,250,000");
    tap(k_CompletedPopup + "/ok");
    waitForText("coins", "1,251,000");
    expectSettledAt(1251000);
    // One verification shows that the purchase was not sent for crediting twice.
    EXPECT_EQ(verifications(), 1);
}

TEST_F(OfferJourney, AFreeStepIsClaimedAndTheWayBackShowsTheNextStepForSale)
{
    enterLobby();
    SuperOfferPopupView::OpenPo(record("treasure", backend().SuperOfferVo()));
    const QString popup = "popup_super_offertreasure/";
    waitForText(popup + "step#0/buy", "Free");
    // Only the first step can be had at the start. Claiming it must unlock the second and leave
    // the third locked, which is checked again after the way back.
    EXPECT_TRUE(find(popup + "step#1/lock") && find(popup + "step#2/lock"));
    EXPECT_EQ(text(popup + "step#2/message"), "Buy the step before to unlock it");

    tap(popup + "step#0/buy");
    waitForText("coins_gained", "1,000");
    // The offer gives way to the completed popup, whose button then leads back to it.
    EXPECT_FALSE(find("popup_super_offertreasure"));
    EXPECT_EQ(text(k_CompletedPopup + "/ok"), "Back to the offer");
    tap(k_CompletedPopup + "/ok");

    wait(popup + "step#0/bought");
    EXPECT_FALSE(find(popup + "step#1/lock"));
    EXPECT_EQ(text(popup + "step#1/buy"), "For $2.99");
    EXPECT_TRUE(isInteractable(popup + "step#1/buy"));
    EXPECT_TRUE(find(popup + "step#2/lock"));
    expectSettledAt(2000);

    // The free step is claimed once, and the backend remembers it at the next sign-in.
    SocialEngine::backend().Shop->FreeBuy(record("treasure", backend().SuperOfferVo())->SuperOfferDataList[0],
                                          eBuyInitiator::BuyCoins);
    step(2);
    // Still 2,000, the 1,000 at the start and the 1,000 of the free step: the second FreeBuy() of
    // the same step gave nothing.
    EXPECT_EQ(coinsOnServer(), 2000);
}

TEST_F(OfferJourney, AThreeOfferSellsTheSameProductAgainAndKeepsItsCells)
{
    enterLobby();
    const auto triple = record("triple", backend().ThreePoVo());
    const QString popup = "popup_three_promotiontriple/";
    qint64 coins = 1000;
    // Buys the middle product twice with the same record. If the first purchase used up the cell,
    // the second pass would not find its price. Two times 75,000 on top of 1,000 make 151,000.
    for (int time = 0; time < 2; ++time) {
        ThreePromotionPopupView::OpenPo(triple);
        waitForText(popup + "choice#1/buy", "For $2.99");
        EXPECT_EQ(text(popup + "choice#0/buy"), "For $0.99");
        tap(popup + "choice#1/buy");
        payInStore();
        EXPECT_EQ(text(k_CompletedPopup + "/ok"), "Back to the deals");
        tap(k_CompletedPopup + "/ok");
        wait(popup + "choice#1/buy");
        back();
        waitGone("popup_three_promotiontriple");
        coins += 75000;
        waitForText("coins", Utils::FormatBalance(coins));
    }
    expectSettledAt(coins);
}

TEST_F(OfferJourney, TheDealButtonCountsToTheLaterOfTheSoonestEndsAndOpensItsOffersInOrder)
{
    // Without triggers the three-offer stays out of the deals, which leaves one promotion and one
    // super offer.
    trigger("triple", Json::object());
    endIn("weekend", 3600);
    endIn("treasure", 3 * 3600);
    enterLobby();
    step(2);
    // The super offer's three hours are shown and not the promotion's one. The last digit is left
    // open, as the sign-in and the step take a few seconds.
    EXPECT_THAT(text("countdown").toStdString(), testing::StartsWith("02:59:5"));

    tap("deal");
    wait("popup_super_offertreasure");
    // The second offer is already queued, but not on screen until the first is closed.
    EXPECT_TRUE(popups().HasPopup("popup_dynamic_mx_promotionweekend"));
    EXPECT_FALSE(find("popup_dynamic_mx_promotionweekend"));
    back();
    wait("popup_dynamic_mx_promotionweekend");
}

TEST_F(OfferJourney, EachRoomsBarSellsTheDealsThePigAndCoinsWithItsSpinnerOverTheBuyButton)
{
    trigger("triple", Json::object());
    endIn("weekend", 3600);
    endIn("treasure", 3 * 3600);
    enterLobby();
    const std::pair<const char*, std::function<void()>> rooms[] = {
        {"Blackout", [this] { enterBlackout(*this); }},
        {"classic", [this] { enterClassicRoom(*this); }},
    };
    // Both rooms run in one sign-in with the same offers, so the second finds the countdown
    // further on. The prefix "02:5" allows for ten minutes.
    for (const auto& [room, enter] : rooms) {
        SCOPED_TRACE(room);
        enter();
        step(2);
        EXPECT_THAT(text("deal/countdown").toStdString(), testing::StartsWith("02:5"));
        tap("pig");
        wait("popup_pig_bank/saved");
        back();

        tap("deal");
        wait("popup_super_offertreasure");
        back();
        wait("popup_dynamic_mx_promotionweekend");
        back();

        // Read right before the purchase, so that what the room and the pass before it did to the
        // balance does not count. The package adds 10,000.
        const qint64 coins = coinsOnServer();
        tap("buy");
        tap("package");
        wait("system_sheet/pay");
        EXPECT_TRUE(find("purchasing"));
        // The button is still there during the purchase, but the spinner covers it. It must be
        // reachable again once the purchase is over.
        EXPECT_FALSE(isReachable(find("buy")));
        tap("system_sheet/pay");
        tap(k_CompletedPopup + "/ok");
        waitGone("purchasing");
        EXPECT_TRUE(isReachable(find("buy")));
        waitForText("coins", Utils::FormatBalance(double(coins + 10000)));
    }
}

TEST_F(OfferJourney, ACardShortOfCoinsOpensTheOutOfCoinsPromotionInsteadOfTheShop)
{
    trigger("flash", {{"out_of_coins_game_id", "-1"}});
    enterLobby();
    const auto lowBalance = [] {
        Events::instance().Raise(UILowBalanceEvent{{"action", "buyCard"}, {"type", "coin"}, {"game_id", 10}});
    };
    lowBalance();
    wait("popup_dynamic_image_promotion/picture");
    EXPECT_FALSE(popups().HasPopup("popup_bank"));
    back();

    trigger("flash", Json::object());
    // The emptied triggers change the fixture alone. The running game keeps the promotions of its
    // sign-in, so these are cleared too, and the same event then leads to the shop.
    backend().Promotions().clear();
    lowBalance();
    wait("popup_bank");
}

TEST_F(OfferJourney, OnlyTheShopsLaterButtonBringsTheExitOffersAndTheArrivalOnesComeOncePerSignIn)
{
    trigger("flash", {{"exit_bank", "true"}});
    trigger("triple", {{"enter_lobby", "true"}});
    enterLobby();
    wait("popup_three_promotiontriple");
    back();
    // A new lobby within the same sign-in: the arrival offer has been shown and must not come
    // again.
    returnToLobby();
    step(2);
    EXPECT_FALSE(popups().HasPopup("popup_three_promotiontriple"));

    tap("buy");
    // The close button leaves without an offer, the later button brings one. After the latter the
    // offer is not yet there at 0.2 s, so it follows with a short delay.
    tap("popup_bank/close");
    step(1);
    EXPECT_FALSE(popups().HasPopup());
    tap("buy");
    tap("popup_bank/later");
    step(0.2);
    EXPECT_FALSE(popups().HasPopup("popup_dynamic_image_promotion"));
    step(0.2);
    wait("popup_dynamic_image_promotion/picture");
}

TEST_F(OfferJourney, AFullPigIsBoughtBrokenPaidOutAndReplacedByAnEmptyOne)
{
    // The capacity is set to what the player will have saved, so the pig is exactly full.
    offer("piggy")["products"][0]["max_coins"] = 10000;
    enterLobby();
    changePlayer([](sandbox::Player& player) { player.state("piggy_bank")["coins"] = 10000; });
    // The saving was changed in the sandbox, and the lobby learns of it at the next sign-in.
    signInAgain();
    // The first sight of the full pig starts its time on offer and brings the offers of a full pig.
    wait("popup_dynamic_image_promotion/picture");
    back();
    EXPECT_THAT(text("pig_countdown").toStdString(), testing::StartsWith("47 : 59 : 5"));

    tap("pig");
    const QString popup = "popup_pig_bank/";
    wait(popup + "hammer");
    EXPECT_EQ(text(popup + "saved"), "10,000");
    EXPECT_EQ(text(popup + "extra_coins"), "500");
    EXPECT_EQ(text(popup + "buy"), "$4.99");
    EXPECT_THAT(text(popup + "pig_timer").toStdString(), testing::StartsWith("47 : 59 : 5"));

    tap(popup + "buy");
    tap("system_sheet/pay");
    // The 10,000 saved and the 500 extra. Collecting adds them to the 1,000 coins, which gives
    // 11,500.
    waitForText(popup + "collect_coins", "10,500");
    // The pig has a collect page of its own, which takes the place of the usual completed popup.
    EXPECT_FALSE(popups().HasPopup(k_CompletedPopup));
    tap(popup + "collect");
    waitForText("coins", "11,500");
    wait(popup + "new_pig");
    waitForText(popup + "saved", "0");
    waitGone(popup + "hammer");
    expectSettledAt(11500);
    // The default of -1 makes a missing entry fail, where a default of 0 would pass as an emptied
    // pig.
    EXPECT_EQ(player().state("piggy_bank").value("coins", -1), 0);
}

TEST_F(OfferJourney, APigBoughtWithNothingSavedGoesToTheCollectPageAndPaysWhatThePurchaseGave)
{
    enterLobby();
    tap("pig");
    const QString popup = "popup_pig_bank/";
    wait(popup + "buy");
    EXPECT_EQ(text(popup + "saved"), "0");
    EXPECT_EQ(text(popup + "points"), "50") << "the pig earns the loyalty points of its price";

    tap(popup + "buy");
    tap("system_sheet/pay");
    // With nothing saved, the extra 500 coins are all there is to collect, and the balance goes
    // from 1,000 to 1,500.
    waitForText(popup + "collect_coins", "500");
    EXPECT_EQ(text(popup + "collect_points"), "50");
    EXPECT_EQ(text("coins"), "1,000") << "the coins are counted in when they fly";
    EXPECT_FALSE(find(popup + "close")) << "the panel behind the collect page shows no close button";
    EXPECT_TRUE(ItemQuery::isShown(find(popup + "=Piggy Bank Broken!")));
    EXPECT_FALSE(ItemQuery::isShown(find(popup + "=Piggy Bank"))) << "the pig's ribbon peeks out behind the page's";
    tap(popup + "collect");
    waitForText("coins", "1,500");
    wait(popup + "new_pig");
    EXPECT_TRUE(isReachable(find(popup + "close"))) << "the new pig's offer closes again";
    expectSettledAt(1500);
    EXPECT_EQ(player().state("loyalty").value("points", 0), 50);
}

TEST_F(OfferJourney, ThePigsCollectPageShowsWhatThePurchasePaidAlsoWhereRoundsFedItUnseen)
{
    enterLobby();
    // A round's ticket feeds the pig on the backend, which tells the lobby nothing until the next sign-in.
    changePlayer([](sandbox::Player& player) { player.state("piggy_bank")["coins"] = 10; });
    tap("pig");
    const QString popup = "popup_pig_bank/";
    wait(popup + "buy");
    // The panel still shows what the sign-in told, though the sandbox has 10. The collect page has
    // to show 510, so its amount must come from the purchase and not from this panel.
    EXPECT_EQ(text(popup + "saved"), "0");

    tap(popup + "buy");
    tap("system_sheet/pay");
    waitForText(popup + "collect_coins", "510");
    tap(popup + "collect");
    waitForText("coins", "1,510");
    expectSettledAt(1510);
}

TEST_F(OfferJourney, APigLeftOnItsCollectPageStillCountsItsCoinsIn)
{
    enterLobby();
    changePlayer([](sandbox::Player& player) { player.state("piggy_bank")["coins"] = 2000; });
    signInAgain();
    tap("pig");
    tap("popup_pig_bank/buy");
    tap("system_sheet/pay");
    wait("popup_pig_bank/collect");
    // Leaves without tapping collect. The 2,000 saved and the extra 500 must reach the balance all
    // the same, giving 3,500 with the first 1,000.
    back();
    waitGone("popup_pig_bank");
    waitForText("coins", "3,500");
    expectSettledAt(3500);
}

TEST_F(OfferJourney, TicketsFillThePigUpToItsCapacity)
{
    // The capacity is 5 above the saving set below, so a single ticket is enough to pass it. The
    // wait asks for exactly 150, which a saving that went over the limit would not meet.
    offer("piggy")["products"][0]["max_coins"] = 150;
    enterLobby();
    changePlayer([](sandbox::Player& player) { player.state("piggy_bank")["coins"] = 145; });
    tap("play");
    // A tenth of the ticket of 100 would make 155.
    waitUntil(
        "the ticket", [&] { return player().state("piggy_bank").value("coins", 0) == 150; }, 60);
}

} // namespace
