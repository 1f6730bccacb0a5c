#pragma once

#include <QString>

/// A product as the phone's store lists it, priced for the player's country.
struct StoreProduct {
    QString id;
    double localizedPrice = 0;
    /// The price as it is shown: "$4.99".
    QString localizedPriceString;
    QString isoCurrencyCode;
};
