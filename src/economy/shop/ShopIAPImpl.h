#pragma once

#include "economy/shop/Shop.h"
#include "engine/base/Value.h"
#include "platform/Store.h"

/// The shop over the phone's store. The store takes the payment, the backend checks the receipt and answers with the
/// new balances, and only then is the store's transaction finished. Until then the store delivers the purchase again at
/// every start, and the record saved under its store id says what was bought.
class ShopIAPImpl : public Shop, public StoreListener {
public:
    void Init() override;
    void Close() override;
    void InitializePurchasing() override;
    bool IsInitialized() const override { return m_StoreController && m_StoreExtensionProvider; }
    void Buy(const Product& product, eBuyInitiator initiator) override;
    void FreeBuy(const Product& product, eBuyInitiator initiator) override;
    void registerAllProductsWithIAP() override;

    void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
    void OnInitializeFailed(StoreStartFailure reason) override;
    void OnInitializeFailed(StoreStartFailure reason, const QString& message) override;
    Processing ProcessPurchase(const StoreProductPtr& delivered) override;
    void OnPurchaseFailed(const StoreProductPtr& product, PurchaseFailure reason) override;

    bool HasUnfinishedTransaction() const;
    /// The backend's id of the product with that store id; empty for none.
    QString getServerID(const QString& storeId) const;
    /// "{a=1,b=2}".
    static QString ToDebugString(const Dict& table);

    /// What was bought or claimed last.
    Product CurrentlyBuying;

private:
    /// A payment that the backend has not yet judged.
    struct Purchase {
        enum class Stage { Waiting, Sent, Stuck };

        Product product;
        StoreProductPtr paid;
        /// What the backend is shown of the store's receipt.
        QString proof;
        Stage stage = Stage::Waiting;
        /// The spinner of the purchase is up until the backend is asked.
        bool holdsSpinner = false;
    };
    using PurchasePtr = std::shared_ptr<Purchase>;

    StoreProductPtr findInStore(const QString& storeId) const;
    void updateProductsWithPrice();
    /// Answers whether the store has a price for it.
    bool updateSingleProductWithPrice(ProductVO& product) const;
    void startPurchase(const Product& product, const StoreProductPtr& listed, eBuyInitiator initiator);
    void saveRecord(const Product& product) const;
    /// Answers whether a purchase was awaited.
    bool stopWaiting();
    /// Takes down the spinner that the store's purchase put up, once.
    void releaseSpinner(bool& holds) const;
    /// Answers whether it is the first cancellation, which is no failure.
    bool reportCancellation(const QString& storeId) const;

    // ShopVerification.cpp
    /// What a purchase of an earlier run is for, or null.
    Product recoverProduct(const QString& storeId) const;
    /// Puts the purchase in line for verification, or back in line.
    PurchasePtr enlist(const Product& product, const StoreProductPtr& paid, const QString& proof);
    void logPurchase(const QString& status, const QString& storeId, const QString& receipt) const;
    void verifyNext();
    void CallVerifyPurchase(const PurchasePtr& purchase);
    void claim(const Product& product);
    void onAPIPurchase(const PurchasePtr& purchase, const Dict& reply);
    void onVerificationError(const PurchasePtr& purchase, const Dict& error);
    void onAPIError(const Dict& error);
    void onRetryVerification();
    void ProcessLastPurchase(Product product);

    // ShopCredit.cpp
    /// `finish` runs once the reply is known to be a verdict, whichever way it goes.
    void judge(const Product& product, const Dict& reply, const std::function<void()>& finish);
    void credit(const Product& product, const StoreProductPtr& listed, const Dict& reply);
    /// `savedCoins` are those that the purchase broke out of the pig.
    void updatePigBank(const Value& entry, const Dict& outcome, double savedCoins) const;

    StoreController* m_StoreController = nullptr;
    StoreExtensions* m_StoreExtensionProvider = nullptr;
    AppleStoreExtension* m_AppleExtensions = nullptr;
    /// The store has a product and has not answered yet. Meanwhile the spinner shows and no other purchase starts.
    bool m_WaitProcess = false;
    /// The spinner that `Buy` put up, until the purchase is delivered and handed on, or fails.
    bool m_BuySpinner = false;
    QString m_PurchaseBeingChecked;
    /// Oldest first, and at most one for each store id.
    List<PurchasePtr> m_Unverified;
};
