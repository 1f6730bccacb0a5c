#pragma once

#include "engine/base/Value.h"
#include "platform/Store.h"

/// A store in which no money moves. It sells what assets/data/desktop-store.json lists, asks on a payment sheet, and
/// keeps the purchases that are not confirmed in the data folder.
///
/// The setting "desktop.storeAnswer" answers in the sheet's place: "pay", "cancel", "decline", "duplicate" or "fail".
/// "desktop.storeUnavailable" makes the store fail to start.
class DesktopStore : public Store, public StoreController, public StoreExtensions {
public:
    DesktopStore();

    /// The receipt of each unconfirmed purchase by product id, oldest first.
    static Dict pendingPurchases();

    Kind kind() const override { return Kind::GooglePlay; }
    void initialize(const Configuration& configuration, StoreListener& listener, const Owner& owner) override;
    List<StoreProductPtr> products() const override;
    void initiatePurchase(const StoreProduct& product) override;
    void confirmPendingPurchase(const StoreProduct& product) override;

private:
    void start();
    void settle(const QString& productId, const QString& answer);
    /// Answers whether the purchase could be written down.
    bool takePayment(const QString& productId) const;
    void deliver(const QString& productId);
    void refuse(const QString& productId, PurchaseFailure reason);
    StoreProductPtr describe(const QString& productId, const Dict& pending) const;

    Value m_catalogue;
    Configuration m_configuration;
    StoreListener* m_listener = nullptr;
    Owner m_listenerOwner = Owner::process();
};
