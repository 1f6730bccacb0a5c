/*
 * Buys coin packages and breaks the payment at different points, then checks that each ends up
 * credited once. A second process plays the earlier run: it pays, is killed, and leaves its
 * pending payments in the data directory that the test's own app opens next. Faults set on the
 * verification decide whether the backend never credited the payment or credited it and lost the
 * verdict. Balances on the server, the number of verifications and the popups on screen tell the
 * cases apart.
 */
#include "core/events/EconomyEvents.h"
#include "tests/economy/shop/ShopFixture.h"
#include "tools/harness/OtherProcess.h"

namespace {

struct PurchaseJourney : ShopFixture {
    /// An earlier run on the same phone, in the lobby.
    OtherProcess& earlierRun()
    {
        // Both processes share one data directory, which is how the later run finds the payment.
        // Keeping the player's id lets the test look up the same player on the server.
        OtherProcess& app = launchAnother(config.dataDir);
        playerId = signInAsGuest(*this, app);
        return app;
    }

    // A template, because both another process and the test itself can be the one that taps. It
    // returns without waiting for a verdict.
    template <class App> static void pay(App& app, int package)
    {
        app.tap("coins/add");
        app.tap(QString("package#%1").arg(package));
        app.tap("system_sheet/pay");
    }

    void payAndGetKilledAtOnce()
    {
        OtherProcess& app = earlierRun();
        app.tap("buy");
        app.tap("package");
        // The touch is repeated until the sheet takes it, and the kill follows at once to leave
        // the verification no time.
        waitUntil("the payment", [&] { return app.run("touch system_sheet/pay") == "yes"; });
        app.kill();
    }

    /// With "error" neither reaches the backend; with "cut" both are credited and neither verdict arrives.
    void payForTwoAndGetKilled(const QString& verification = "error")
    {
        OtherProcess& app = earlierRun();
        failVerification(verification);
        for (const int package : {0, 1}) {
            pay(app, package);
            // The error page covers the shop after each failed payment and has to go before the
            // next package can be tapped.
            app.tap(k_ErrorPage + "/close");
        }
        // The app dies before the faults are lifted; still running, it might get a verification
        // through.
        app.kill();
        fault("clear");
    }
};

} // namespace

TEST_F(PurchaseJourney, APackageWithItsLoyaltyBonusIsPaidAndCountedIntoTheHeader)
{
    // A tenth on top of the package's 10,000 coins gives the 11,000 expected below.
    sandbox().fixtures().edit("loyalty")["privileges"][0]["purchase_bonus"] = 0.1;
    enterLobby();
    tap("buy");
    waitForText("package/amount", "11,000");
    EXPECT_EQ(text("package/price"), "$0.99");
    EXPECT_EQ(text("popup_bank/note"), "Your 10% loyalty bonus is included");

    tap("package");
    tap("system_sheet/pay");
    waitForText("coins_gained", "11,000");
    step(2);
    // The header keeps the old balance while the completed popup is up; the coins are counted in
    // after "ok".
    EXPECT_EQ(text("coins"), "1,000");

    tap(k_CompletedPopup + "/ok");
    wait("effect_popup_coins");
    // Catching the first change and finding it short of 12,000 proves that the header counts up
    // and does not jump.
    waitUntil("the count", [&] { return text("coins") != "1,000"; });
    EXPECT_NE(text("coins"), "12,000");
    waitForText("coins", "12,000");
    expectSettledAt(12000);
    EXPECT_FALSE(popups().HasPopup());
}

TEST_F(PurchaseJourney, APaymentThatNeverReachedTheBackendIsCreditedAtTheNextStart)
{
    payAndGetKilledAtOnce();
    // Had the payment been verified already, the next start would have nothing to recover.
    ASSERT_EQ(verifications(), 0);

    enterLobby();
    waitForText("coins_gained", "10,000");
    tap(k_CompletedPopup + "/ok");
    waitForText("coins", "11,000");
    expectSettledAt(11000);
}

TEST_F(PurchaseJourney, APaymentWhoseVerdictWasLostIsNotCreditedAgain)
{
    OtherProcess& app = earlierRun();
    failVerification("cut 1 times");
    pay(app, 0);
    // The kill waits for the request to arrive, so that the backend has credited the coins and the
    // verdict alone is missing.
    waitUntil("the verification", [&] { return verifications() == 1; });
    app.kill();
    ASSERT_EQ(coinsOnServer(), 11000);

    enterLobby();
    // The next start verifies the same payment again, which makes two requests, yet the balance
    // stays at 11,000.
    EXPECT_EQ(verifications(), 2);
    expectSettledAt(11000);
    EXPECT_EQ(text("coins"), "11,000");
    EXPECT_FALSE(popups().HasPopup());
}

TEST_F(PurchaseJourney, TwoPendingPurchasesAreEachCreditedOnce)
{
    payForTwoAndGetKilled();
    ASSERT_EQ(coinsOnServer(), 1000);

    // Were both sent at once, this reply would arrive last and put the lower balance back.
    failVerification("delay 2 1 times");
    enterLobby();
    // Three seconds outlast the reply that is held back for two.
    step(3);
    for (const char* gain : {"10,000", "33,000"}) {
        waitForText("coins_gained", gain);
        tap(k_CompletedPopup + "/ok");
    }
    // 1,000 to begin with, then 10,000 and 33,000.
    waitForText("coins", "44,000");
    expectSettledAt(44000);
}

TEST_F(PurchaseJourney, TwoPaymentsWhoseVerdictsWereLostAreNotCreditedAgain)
{
    payForTwoAndGetKilled("cut");
    ASSERT_EQ(coinsOnServer(), 44000);

    enterLobby();
    step(3);
    // Two requests came from the killed run and two from the recovery, none of the latter adding
    // coins.
    EXPECT_EQ(verifications(), 4);
    expectSettledAt(44000);
    EXPECT_EQ(text("coins"), "44,000");
    EXPECT_FALSE(popups().HasPopup());
}

TEST_F(PurchaseJourney, OneRetryCreditsEveryPurchaseThatRecoveryLeftStuck)
{
    payForTwoAndGetKilled();
    // One refusal is enough to bring up the error page, and the single retry must then bring in
    // both packages.
    failVerification("error 1 times");
    enterLobby();
    tap(k_ErrorPage + "/retry");
    step(1);
    expectSettledAt(44000);
}

TEST_F(PurchaseJourney, RecoveryLeavesTheDuplicateAccountNoticeUp)
{
    payAndGetKilledAtOnce();
    patchLogin({{"is_duplicate", true}});
    failVerification("error 1 times");
    enterLobby();
    wait("popup_duplicate");

    // Raised as an event, since the notice and not the error page is on top; the retry must credit
    // the coins without closing it.
    Events::instance().Raise(UIPurchaseRetry());
    step(1);
    expectSettledAt(11000);
    EXPECT_TRUE(find("popup_duplicate"));
}

TEST_F(PurchaseJourney, AServerErrorShowsTheErrorPageAndRetryCredits)
{
    enterLobby();
    failVerification("error 500 1 times");
    pay(*this, 0);
    wait(k_ErrorPage + "/support");
    EXPECT_EQ(coinsOnServer(), 1000);
    // The store still lists the payment as pending, which leaves the retry something to verify.
    EXPECT_EQ(DesktopStore::pendingPurchases().count(), 1);

    tap(k_ErrorPage + "/retry");
    tap(k_CompletedPopup + "/ok");
    waitForText("coins", "11,000");
    expectSettledAt(11000);
}
