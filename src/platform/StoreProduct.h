#pragma once

#include <QString>

/// A product as the phone's store lists it, priced for the player's country.
struct StoreProduct {
    QString id;
    double localizedPrice = 0;
    /// The price as it is shown: "$4.99".
    QString localizedPriceString;
    QString isoCurrencyCode;
    bool availableToPurchase = true;
    /// Of the purchase of it that is paid and not yet confirmed; empty without one. The receipt is a JSON object with
    /// "TransactionID" and "Payload".
    QString transactionID = {};
    QString receipt = {};

    bool hasReceipt() const { return !receipt.isEmpty(); }
};
