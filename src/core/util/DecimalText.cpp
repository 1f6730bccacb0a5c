/*
 * Formats a number by rounding its decimal digits as text, then splitting them into whole part and
 * fraction.
 */
#include "core/util/DecimalText.h"

#include <cmath>

namespace {

constexpr int k_SignificantDigits = 15;

/// The digits of `magnitude` × 10^`decimals`, rounded to a whole number; none for zero.
QString scaledDigits(double magnitude, int decimals)
{
    const QString scientific = QString::number(magnitude, 'e', k_SignificantDigits - 1);
    const QString digits = scientific.section('e', 0, 0).remove('.');
    // The count of digits that survive. For 1.005 with two decimals it is 0 + 1 + 2 = 3, so "100"
    // is kept and the next digit, 5, makes it 101, shown as 1.01.
    const int kept = scientific.section('e', 1).toInt() + 1 + decimals;
    if (magnitude == 0 || kept < 0)
        return {};
    // Zeros fill the places beyond the known digits. This also keeps digits[kept] below within
    // range.
    if (kept >= k_SignificantDigits)
        return digits.leftJustified(kept, '0');
    const qint64 rounded = digits.left(kept).toLongLong() + (digits[kept] >= '5' ? 1 : 0);
    return rounded == 0 ? QString() : QString::number(rounded);
}

} // namespace

QString decimalText(double number, DecimalStyle style)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";

    const QString significant = scaledDigits(std::abs(number), style.mostDecimals);
    const QString digits = significant.rightJustified(style.leastDigits + style.mostDecimals, '0');
    QString whole = digits.chopped(style.mostDecimals);
    QString fraction = digits.right(style.mostDecimals);
    while (fraction.size() > style.leastDecimals && fraction.endsWith('0'))
        fraction.chop(1);
    if (style.grouped) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, ',');
    }
    // A number that rounds to zero loses its minus: -0.001 with two fixed decimals gives "0.00".
    const QString sign = number < 0 && !significant.isEmpty() ? "-" : "";
    return sign + whole + (fraction.isEmpty() ? QString() : '.' + fraction);
}
