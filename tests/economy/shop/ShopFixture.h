/*
 * Gives the shop tests a signed-in player with a known balance, a way to make purchase
 * verification fail, and one check that a purchase has been fully settled. A test enters the
 * lobby, buys, and then compares the server's balance with the client's through `expectSettledAt`.
 */
#pragma once

#include "core/storage/Storage.h"
#include "platform/desktop/DesktopStore.h"
#include "tests/support/PlayerTest.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

/// A new player with 1,000 coins. The first two packages hold 10,000 and 33,000.
struct ShopFixture : PlayerTest {
    static inline const QString k_Verification = "mobile_user_purchase";
    static inline const QString k_VerifyingPage = "Verifying_purchase_dialog-PopupStoreHandler";
    static inline const QString k_ErrorPage = "Verify_error-PopupStoreHandler";
    static inline const QString k_CompletedPopup = "Complete_verify_dialog-PopupStoreHandler";
    static inline const QString k_RefusalDialog = "Fail_purchase_dialog-PopupStoreHandler";

    // Patched before sign-in, so that the new account is created with this balance.
    void SetUp() override { sandbox().fixtures().patch("account", R"({"starting_coins": 1000})"); }

    void enterLobby() { signInAndStay(1); }
    // Uses the same action name as `verifications`, so failed attempts can be set against the
    // number of posts.
    void failVerification(const QString& effect) { fault("action " + k_Verification + ' ' + effect); }
    int verifications() { return posts(k_Verification); }
    qint64 coinsOnServer() { return player().coins; }
    static PopupManager& popups() { return *PopupManager::GetInstance(); }

    /// Both sides agree on the balance, and nothing is left over of the purchase.
    void expectSettledAt(qint64 coins)
    {
        EXPECT_EQ(coinsOnServer(), coins);
        EXPECT_EQ(Storage::GetInstance().Coins(), coins);
        // A purchase still pending here would mean that the store has not been told it is
        // finished, even if both balances are right.
        EXPECT_TRUE(DesktopStore::pendingPurchases().empty());
        EXPECT_FALSE(popups().HasPopup(k_VerifyingPage));
        EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
    }
};
