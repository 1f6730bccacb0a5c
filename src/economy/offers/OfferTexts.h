// The texts and colours that the offer popups share.
#pragma once

#include <QColor>
#include <QString>

namespace OfferTexts {

/// The price text with its amount multiplied by `factor`, written as the text writes it: its currency where it stands,
/// its decimal separator and its number of decimals. "4,99 €" times 2 gives "9,98 €", "$4.99" gives "$9.98". A text
/// without a number comes back as it is.
QString scaledPrice(const QString& priceText, double factor);

/// The outline of an offer at a loyalty level; clear outside the levels.
QColor getLoyaltyColor(int level);

/// Whole hours (more than two digits when so), minutes and seconds: "03 : 00 : 00". Nothing below 0.
QString spacedHms(double seconds);

} // namespace OfferTexts
