#pragma once

#include <QString>

struct DecimalStyle {
    int leastDecimals = 0;
    int mostDecimals = 0;
    int leastDigits = 1;
    bool grouped = false;
};

/// The number without an exponent. It rounds the 15 significant decimal digits, half away from zero, so 1.005 goes up
/// as a reader expects, although the nearest binary value lies below it.
QString decimalText(double number, DecimalStyle style = {});
