/*
 * Runs purchases through the shop against a sandboxed backend and a desktop store, then checks the
 * balance and what is still pending at the store. Buying opens a system sheet; once it is paid,
 * the receipt goes to the backend, and the coins are credited from its verdict. Tests steer this
 * by editing fixtures before the lobby is entered, by making the verification fail or by rewriting
 * its replies. The balance starts at 1000, so a final total tells which packages were credited:
 * 101 adds 10000, 102 adds 33000 and 103 adds 60000.
 */
#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "backend/records/FreeGameVO.h"
#include "backend/records/SettingsVO.h"
#include "core/events/EconomyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/offers/PigBankVO.h"
#include "economy/offers/PromotionVO.h"
#include "economy/rewards/FreeGameManager.h"
#include "economy/shop/BuyCoinsPopup.h"
#include "economy/shop/PromotionManager.h"
#include "economy/shop/PurchaseFlowPopup.h"
#include "economy/shop/PurchaseSupport.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopIAPImpl.h"
#include "engine/widgets/Controls.h"
#include "sandbox/economy/HeldRewards.h"
#include "tests/economy/shop/ShopFixture.h"

#include <QDir>

namespace {

struct ShopTest : ShopFixture {
    static ShopIAPImpl& shop() { return dynamic_cast<ShopIAPImpl&>(*SocialEngine::backend().Shop); }
    // Looks the product up again at each call but hands out the shop's own object, so a test that
    // sets its Hash, Items or IsFree changes what the next purchase uses.
    static Shop::Product package(const QString& id) { return shop().getProductByItemID(id); }
    // Index 0 is package 101 and index 5 is package 106. An edit takes effect when the lobby is
    // next entered, so it has to come before enterLobby() or startOver().
    Json& packages() { return sandbox().fixtures().edit("shop")["packages"]; }

    // Answers whichever sheet is open, which need not belong to productId if the shop ignored this
    // Buy. The short step lets the purchase get as far as its verification.
    void buy(const QString& productId, const QString& answer = "pay")
    {
        shop().Buy(package(productId), eBuyInitiator::BuyCoins);
        tap("system_sheet/" + answer);
        step(0.3);
    }
    void rewriteVerdicts(std::function<void(Json&)> edit)
    {
        // Without this, an earlier rewrite would still apply along with the new one. It drops the
        // rewrites of other requests too.
        sandbox().traffic().clearRewrites();
        sandbox().traffic().rewriteReplies(k_Verification, std::move(edit));
    }
    void startOver()
    {
        SceneUtils::LoadScene(0);
        // The old lobby has to be gone first, or enterLobby() could take it for the new one.
        waitGone("Lobby");
        enterLobby();
    }
};

} // namespace

TEST_F(ShopTest, TheStorePricesThePackagesAndWhatItDoesNotSellIsDropped)
{
    packages()[0]["price"] = 77;
    packages()[2]["store_id"] = "vantry.tier2";
    packages()[5]["store_id"] = "withdrawn";
    sandbox().fixtures().edit("offers")["list"][0]["products"][0]["googlePlayID"] = "withdrawn.starter";
    enterLobby();

    // The store's price wins over the 77 that the backend's catalogue was given above.
    EXPECT_FLOAT_EQ(package("101")->Price, 0.99f);
    EXPECT_FLOAT_EQ(package("101")->CurrencyPrice, 0.99f);
    // Package 106 is left out because its store id is now unknown to the store, which leaves five
    // of the six.
    EXPECT_EQ(std::ranges::count_if(ProductVO::ProductList,
                                    [](const auto& product) { return product->Type == eProductType::BankCoins; }),
              5);
    for (const auto& promotion : shop().m_PromotionsManager->Promotions())
        EXPECT_NE(promotion->ID, "starter");
    QStringList order;
    for (const Shop::Product& product : ShopModel::ProductArray())
        order.append(product->ID);
    EXPECT_EQ(order.join(' '), "101 103 102 104 105");

    BuyCoinsPopup::BuyChips();
    // The popup still shows a row for the sixth package, but with no price and a button that
    // cannot be pressed.
    waitForText("package#5/amount", "Not available");
    EXPECT_EQ(text("package#5/price"), "-");
    EXPECT_FALSE(Scene::require<Button>(find("package#5"))->isInteractable());
}

TEST_F(ShopTest, AStoreThatCannotStartOpensNoShop)
{
    // Has to be set before the lobby is entered, since the store is started on the way there.
    config.setValue("desktop.storeUnavailable", true);
    enterLobby();
    BuyCoinsPopup::BuyCoins();
    wait("=Shop unavailable");
    shop().Buy(package("101"), eBuyInitiator::BuyCoins);
    frames(2);
    EXPECT_FALSE(find("system_sheet"));
    expectSettledAt(1000);
}

TEST_F(ShopTest, OnlyMaybeLaterAnnouncesThatTheShopWasLeft)
{
    enterLobby();
    const auto left = heard<UIShopClose>();
    // The count runs on over both passes, so "close", which announces nothing, has to come first.
    // For "later" the event is raised after the tap, within half a second, and not during it.
    for (const auto& [button, announced] : {std::pair{"close", 0}, {"later", 1}}) {
        BuyCoinsPopup::BuyCoins();
        tap(QString("popup_bank/") + button);
        EXPECT_EQ(left->count(), 0);
        step(0.5);
        EXPECT_EQ(left->count(), announced);
    }
}

TEST_F(ShopTest, ABlockedPlayerNeverReachesTheStore)
{
    enterLobby();
    // The block covers both ways of buying: Buy would open the store's sheet, and FreeBuy would
    // post save_free_purchased without one.
    Storage::GetInstance().UserData().set("is_block_purchase", true);
    shop().Buy(package("101"), eBuyInitiator::BuyCoins);
    shop().FreeBuy(package("101"), eBuyInitiator::BuyCoins);
    step(0.3);
    EXPECT_FALSE(find("system_sheet"));
    EXPECT_EQ(posts("save_free_purchased"), 0);
}

TEST_F(ShopTest, EveryFailureOfTheStoreLeavesTheShopReadyForTheNextPurchase)
{
    enterLobby();
    const auto failures = heard<ProcessPurchaseFailed>();
    const auto cancellations = heard<UIProductBuyProcessCanceled>();

    buy("101", "cancel");
    wait("=Purchase cancelled");
    // No failure has been raised while the dialog of the first cancellation is up; by the end of
    // the second purchase there is one event of either kind.
    EXPECT_EQ(failures->count(), 0);
    buy("101", "cancel");
    EXPECT_EQ(cancellations->count(), 1);
    EXPECT_EQ(failures->count(), 1);
    buy("101", "fail");
    wait("=Store error");
    expectSettledAt(1000);

    // The second is ignored while the store has the first.
    shop().Buy(package("101"), eBuyInitiator::BuyCoins);
    buy("102");
    // The tap in buy("102") pays the sheet that 101 had opened, so the total is 1000 + 10000. Had
    // 102 gone through instead, it would be 34000.
    expectSettledAt(11000);
}

TEST_F(ShopTest, NothingButAVerdictFinishesATransaction)
{
    enterLobby();
    // All four passes work on one transaction: the first buys, the later ones ask for its
    // verification again. A refusal without a usable verdict and an empty reply lead to the
    // refusal dialog, a damaged or broken-off reply to the error page.
    for (const auto& [effect, popup] : {std::pair{"refuse", k_RefusalDialog},
                                        {"empty", k_RefusalDialog},
                                        {"malformed", k_ErrorPage},
                                        {"cut", k_ErrorPage}}) {
        SCOPED_TRACE(effect);
        // Closes the popup of the pass before, which could otherwise satisfy the check for this
        // one.
        popups().CloseAll();
        failVerification(effect);
        if (verifications() == 0)
            buy("101");
        else
            Events::instance().Raise(UIPurchaseRetry());
        step(0.3);
        EXPECT_TRUE(popups().HasPopup(popup));
        // As long as no verdict has come, the store keeps the transaction and no coins are added,
        // so a later retry can still credit it.
        EXPECT_EQ(DesktopStore::pendingPurchases().count(), 1);
        EXPECT_EQ(Storage::GetInstance().Coins(), 1000);
    }

    // With the fault lifted, the retry on the error page completes the same transaction, and its
    // 10000 coins arrive once.
    fault("clear");
    tap("retry");
    wait(k_CompletedPopup);
    expectSettledAt(11000);
}

TEST_F(ShopTest, ARefusedPurchaseIsFinishedWithoutCredit)
{
    enterLobby();
    package("101")->Hash = package("106")->Hash;
    // Package 101 now carries the hash of 106, so the backend answers with a real verdict against
    // the payment. That finishes the transaction, unlike the failures in the test before.
    buy("101");
    EXPECT_TRUE(text(k_RefusalDialog + "/message").endsWith("The payment is not for this product."));
    expectSettledAt(1000);
}

TEST_F(ShopTest, AVerdictThatComesTwiceCountsOnce)
{
    // The products exist only after the lobby is entered, so the free cards can be added to
    // package 101 no earlier.
    enterLobby();
    const auto cards = std::make_shared<ProductVO::ItemFreeCard>();
    cards->Type = ProductVO::Item::TypeEnum::free_card;
    cards->FreeCardCount = 3;
    package("101")->Items.push_back(cards);
    const int cardsBefore = FreeGameManager::Instance().FreeCardData()->Count;
    const auto completions = heard<UIPurchaseComplete>();

    // The first verification is answered after five seconds. The retry is answered at once and
    // completes the purchase, a second purchase follows, and step(6) lets the late answer to the
    // first arrive as a third verdict.
    failVerification("delay 5 1 times");
    buy("101");
    Events::instance().Raise(UIPurchaseRetry());
    tap(k_CompletedPopup + "/ok");
    buy("101");
    step(6);

    EXPECT_EQ(completions->count(), 2);
    // Two purchases of three cards make 6 and two of 10000 coins make 21000. Counting the late
    // verdict as well would give 9 and 31000.
    EXPECT_EQ(FreeGameManager::Instance().FreeCardData()->Count, cardsBefore + 6);
    expectSettledAt(21000);
}

TEST_F(ShopTest, APendingPurchaseSurvivesOthersOfItsStoreId)
{
    // Packages 101, 102 and 103 now share one store id, so the id alone no longer tells which of
    // them a pending purchase was for.
    packages()[1]["store_id"] = packages()[2]["store_id"] = "vantry.tier1";
    packages()[2]["price"] = 0;
    enterLobby();
    failVerification("error 1 times");
    buy("101");
    tap(k_ErrorPage + "/close");

    // The unfinished purchase of 101 holds the shared store id, so buying 102 ends in the
    // duplicate popup instead of a second payment.
    shop().Buy(package("102"), eBuyInitiator::BuyCoins);
    tap("popup_duplicate_purchase/support");
    tap(PurchaseSupport::k_FormName + "/close");

    package("103")->IsFree = true;
    shop().FreeBuy(package("103"), eBuyInitiator::BuyCoins);
    waitForText("coins_gained", "60,000");
    // The free package is credited without touching the pending transaction, although its store id
    // is the same.
    EXPECT_EQ(DesktopStore::pendingPurchases().count(), 1);

    startOver();
    // The next start verifies the pending purchase as package 101: 1000 + 60000 + 10000. Taken for
    // 102, it would have given 94000.
    expectSettledAt(71000);
}

TEST_F(ShopTest, AReceiptThatCannotBeReadStaysWithTheStoreAndReleasesTheShop)
{
    enterLobby();
    shop().Buy(package("101"), eBuyInitiator::BuyCoins);
    const auto garbled = std::make_shared<StoreProduct>(StoreProduct{"vantry.tier1", 1, "$1", "USD", true, "1", "?"});
    // Hands the purchase to the shop directly, the way the store would. The error reaches the
    // caller, and the check below makes sure that the shop is not left busy with it.
    EXPECT_THROW(shop().ProcessPurchase(garbled), Error);
    expectSettledAt(1000);
}

TEST_F(ShopTest, APurchaseWhoseRecordIsLostWaitsUntilItsProductIsOnSale)
{
    enterLobby();
    failVerification("error 1 times");
    buy("102");
    // Removes the shop's own note of which product was being bought. From here the product can be
    // found only by the store id of the pending transaction.
    ASSERT_TRUE(QDir(config.dataPath("purchases")).removeRecursively());

    // No package carries the store id of 102 any more, but the rewritten reply still lists it, so
    // the pending purchase turns up with no product to match.
    const Json storeId = std::exchange(packages()[1]["store_id"], "vantry.tier1");
    sandbox().traffic().rewriteReplies(
        "guest_connect.php", [storeId](Json& reply) { reply["external_contents"]["shop_ids"].push_back(storeId); });
    startOver();
    EXPECT_EQ(logged("can't find currently buying product"), 1);
    // An unmatched purchase is left with the store rather than finished, so it can be credited
    // once package 102 has its store id back: 1000 + 33000.
    EXPECT_EQ(DesktopStore::pendingPurchases().count(), 1);

    packages()[1]["store_id"] = storeId;
    sandbox().traffic().clearRewrites();
    startOver();
    expectSettledAt(34000);
}

TEST_F(ShopTest, APurchaseWhoseRecordIsLostIsNotGuessedAmongProductsOfItsStoreId)
{
    enterLobby();
    failVerification("error 1 times");
    buy("102");
    ASSERT_TRUE(QDir(config.dataPath("purchases")).removeRecursively());

    // Packages 102 and 103 now share a store id, and with the record gone nothing tells which one
    // was paid for.
    packages()[2]["store_id"] = "vantry.tier2";
    startOver();
    EXPECT_EQ(logged("2 products share the store id vantry.tier2"), 1);
    // The one verification is that of the original purchase; the restart sent none, because
    // choosing wrongly would credit 60000 instead of 33000.
    EXPECT_EQ(verifications(), 1);
    EXPECT_EQ(DesktopStore::pendingPurchases().count(), 1);

    packages()[2]["store_id"] = "vantry.tier3";
    startOver();
    expectSettledAt(34000);
}

TEST_F(ShopTest, AFreshPurchaseIsVerifiedOnlyOnceTheOneBeforeIsAnswered)
{
    enterLobby();
    failVerification("delay 3 1 times");
    buy("101");
    ASSERT_EQ(verifications(), 1);
    buy("102");
    // The paid purchase of 102 waits its turn while the first verification is still out, and both
    // share a single spinner.
    EXPECT_EQ(verifications(), 1);
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 1);
    // Outlasts the delay of three seconds, after which the second verification is sent. Both are
    // credited: 1000 + 10000 + 33000.
    step(4);
    awaitPosts(k_Verification, 2);
    step(0.5);
    expectSettledAt(44000);
}

TEST_F(ShopTest, APurchaseTakesDownOnlyTheSpinnerThatItPutUp)
{
    packages()[2]["price"] = 0;
    enterLobby();
    EffectManager& effects = *EffectManager::instance;
    // A spinner that belongs to someone else. The count has to be back at 1 after the paid and
    // after the free purchase: 0 would mean that they removed it, 2 that they left their own
    // behind.
    effects.AddEffect(EffectNameConstants::m_EffectWait);
    buy("101");
    wait(k_CompletedPopup);
    EXPECT_EQ(effects.WaitEffectCount, 1);
    popups().CloseAll();

    package("103")->IsFree = true;
    shop().FreeBuy(package("103"), eBuyInitiator::BuyCoins);
    waitForText("coins_gained", "60,000");
    EXPECT_EQ(effects.WaitEffectCount, 1);
    effects.removeByName(EffectNameConstants::m_EffectWait);
    expectSettledAt(71000);
}

TEST_F(ShopTest, AVerificationThatHangsIsSentAgainAlthoughTheLogWasAnswered)
{
    enterLobby();
    // The time-out has to be set before the purchase. Its log is posted alongside the verification
    // and answered normally, which must not pass for an answer to the stalled request.
    SettingsVO().setAPITimeout(4);
    failVerification("stall 1 times");
    buy("101");
    ASSERT_EQ(posts("user_purchase_mobile_log"), 1);
    step(4);
    awaitPosts(k_Verification, 2);
    wait(k_CompletedPopup);
    expectSettledAt(11000);
}

TEST_F(ShopTest, WhatAReplyLeavesOutStaysAsItWas)
{
    enterLobby();
    const double chips = Storage::GetInstance().Chips();
    // With no chips at the start, a missing value read as zero would go unnoticed.
    ASSERT_GT(chips, 0);
    rewriteVerdicts([](Json& reply) {
        for (const char* key : {"chips", "type", "loyalty_level", "loyalty_next_level_begin"})
            reply.erase(key);
    });
    buy("101");
    wait(k_CompletedPopup);
    EXPECT_EQ(Storage::GetInstance().Chips(), chips);
    EXPECT_EQ(SocialEngine::backend().LoyaltyVO()->LoyaltyPoints(), 50);
    EXPECT_EQ(SocialEngine::backend().LoyaltyVO()->LoyaltyNextLevel(), 500);

    rewriteVerdicts([](Json& reply) { reply.erase("coins"); });
    buy("101");
    // A reply without coins leaves the balance alone: neither 21000, as if credited, nor 0, as if
    // the missing value were read as a number.
    EXPECT_EQ(Storage::GetInstance().Coins(), 11000);
}

TEST_F(ShopTest, APurchaseCanRaiseTheLoyaltyLevel)
{
    enterLobby();
    const auto rises = heard<SocialUserLoyaltyLevelUpEvent>();
    buy("104");
    ASSERT_EQ(rises->count(), 1);
    EXPECT_EQ(rises->front().param["level_after"], Value(1));
    // The event already carries the balance after the purchase, 1000 + 140000.
    EXPECT_EQ(rises->front().param["balance"].toLong(), 141000);
    EXPECT_EQ(SocialEngine::backend().LoyaltyVO()->ThisMonthPurchaseCount(), 1);
}

TEST_F(ShopTest, AReplyReplacesOrRemovesThePiggyBank)
{
    enterLobby();
    SocialImpl& backend = SocialEngine::backend();
    ASSERT_TRUE(backend.PigBankVO());
    const Json refilled = Json::parse(R"({"type": "pig_bank", "name": "bigger", "products": [{"product_id": "pig",
        "googlePlayID": "vantry.tier3", "hash": "h", "items": [{"type": "pig_coins", "coins": 0}],
        "max_coins": 9, "max_coins_expire_hours": 1, "max_coins_end_time": null}]})");

    // The entry names no price but the store id vantry.tier3, so $4.99 has to come from the store.
    // The order matters: an object replaces the bank, false removes it, and a further object does
    // not bring a removed one back.
    for (const auto& [entry, price] : {std::pair{refilled, "$4.99"}, {Json(false), ""}, {refilled, ""}}) {
        rewriteVerdicts([entry = entry](Json& reply) { reply["pig_bank_obj"] = entry; });
        buy("101");
        EXPECT_EQ(backend.PigBankVO() ? backend.PigBankVO()->PriceWithCurrencyString() : "", price);
        EXPECT_FALSE(popups().HasPopup(k_CompletedPopup));
    }
}

TEST_F(ShopTest, ACreditThatTheBackendHoldsIsCollected)
{
    enterLobby();
    // The credit is put on the player after arrival, so the shop learns of it only by asking for
    // it.
    changePlayer([](sandbox::Player& player) { sandbox::holdPurchase(player, 2500, 0); });
    SocialEngine::backend().CallGetSecretPurchase();
    waitForText("collect_secret_bank_item/credit", "2,500");
    EXPECT_EQ(text("collect_secret_bank_item/after"), "3,500");
    tap("collect_secret_bank_item/collect");
    step(0.3);
    expectSettledAt(3500);
}

TEST_F(ShopTest, TheSuccessPageIsCollectedOrHasNothingToShow)
{
    enterLobby();
    const auto collected = heard<UIPurchaseCoinsCollect>();
    const auto success = PurchaseFlowPopup::ePurchaseStatus::Success;
    // The credit shown is the difference of the last two amounts, 350 - 100 = 250. The second page
    // has 100 - 100 = 0 to show, so nothing is left open once the first is collected.
    PurchaseFlowPopup::Queue("gain")->SetPurchaseFlow(success, 0, 100, 350);
    PurchaseFlowPopup::Queue("no_gain")->SetPurchaseFlow(success, 0, 100, 100);
    waitForText("gain/credit", "250");
    tap("gain/collect");
    EXPECT_EQ(collected->count(), 1);
    EXPECT_FALSE(popups().HasPopup());
}
