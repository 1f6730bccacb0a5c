// The phone store's in-app purchases. Every product is a consumable: it can be bought again once it is confirmed.
#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "platform/Platform.h"
#include "platform/StoreProduct.h"

/// A product as it stood when it was handed out.
using StoreProductPtr = std::shared_ptr<const StoreProduct>;

enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailure { ProductUnavailable, PaymentDeclined, UserCancelled, DuplicateTransaction, Unknown };
QString nameOf(StoreStartFailure reason);
QString nameOf(PurchaseFailure reason);

/// A store that has started.
class StoreController {
public:
    virtual ~StoreController() = default;

    /// Those it was started with, also the ones that it does not sell.
    virtual List<StoreProductPtr> products() const = 0;
    /// Null for an id that it was not started with.
    StoreProductPtr productWithID(const QString& id) const;
    /// Ends, in a later frame, in `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void initiatePurchase(const StoreProduct& product) = 0;
    /// Finishes that product's transaction for good: it is never delivered again.
    virtual void confirmPendingPurchase(const StoreProduct& product) = 0;
};

class AppleStoreExtension {
public:
    virtual ~AppleStoreExtension() = default;
    virtual void setApplicationUsername(const QString& name) = 0;
};

/// What only some stores can do.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
    virtual AppleStoreExtension* apple() { return nullptr; }
};

/// Hears from the store, on the main thread and never inside a call to it.
class StoreListener {
public:
    enum class Processing { Complete, Pending };

    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(StoreStartFailure reason) = 0;
    virtual void OnInitializeFailed(StoreStartFailure reason, const QString& message) = 0;
    /// The product is paid. Unless this answers `Complete` or the purchase is confirmed later, the store delivers it
    /// again whenever it starts.
    virtual Processing ProcessPurchase(const StoreProductPtr& product) = 0;
    virtual void OnPurchaseFailed(const StoreProductPtr& product, PurchaseFailure reason) = 0;
};

class Store {
public:
    enum class Kind { GooglePlay, AppleAppStore };
    struct Configuration {
        List<QString> consumables;
        /// Google Play writes it into the receipts.
        QString obfuscatedAccountId;
    };

    virtual ~Store() = default;
    virtual Kind kind() const = 0;
    /// `listener` replaces the last one, and is called for as long as `owner` lives.
    virtual void initialize(const Configuration& configuration, StoreListener& listener, const Owner& owner) = 0;
};
