/*
 * Turns the store's failure reasons into text through lists indexed by enum value, and finds a
 * product by scanning what products() returns.
 */
#include "platform/Store.h"

QString nameOf(StoreStartFailure reason)
{
    // Follows the enum's order: NoProductsAvailable is 1, so it reads names[1].
    static const List<QString> names{"PurchasingUnavailable", "NoProductsAvailable"};
    return names[static_cast<int>(reason)];
}

QString nameOf(PurchaseFailure reason)
{
    static const List<QString> names{"ProductUnavailable", "PaymentDeclined", "UserCancelled", "DuplicateTransaction",
                                     "Unknown"};
    return names[static_cast<int>(reason)];
}

StoreProductPtr StoreController::productWithID(const QString& id) const
{
    return products().firstWhere([&](const StoreProductPtr& product) { return product->id == id; });
}
