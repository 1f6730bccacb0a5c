/*
 * Makes the texts and colours of the offer popups without keeping any state. `scaledPrice` finds
 * the first number in a price text, lets `formOf` work out its separators, turns it into a double
 * with `valueOf`, multiplies it and has `written` put it back in the same form. The form is
 * guessed from the digits alone, with no locale involved.
 */
#include "economy/offers/OfferTexts.h"

#include "engine/base/Math.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace OfferTexts {

namespace {

// How a number was written, so that the scaled one can be written alike. A null separator means
// that the number shows none.
struct NumberForm {
    QChar decimalSeparator;
    QChar groupSeparator;
    int decimals = 0;
};

/// Which of "." and "," separates the decimals: the last of the two when both appear, else the one that appears once
/// with other than three digits after it.
NumberForm formOf(const QString& number)
{
    const qsizetype lastDot = number.lastIndexOf('.');
    const qsizetype lastComma = number.lastIndexOf(',');
    NumberForm form;
    qsizetype decimalAt = -1;
    if (lastDot >= 0 && lastComma >= 0) {
        // "1.234,56" has its comma last, so the comma separates two decimals and the dot separates
        // groups.
        decimalAt = std::max(lastDot, lastComma);
    } else if (const qsizetype only = std::max(lastDot, lastComma); only >= 0) {
        const QChar separator = number[only];
        const bool appearsOnce = number.count(separator) == 1;
        // "4.99" has two digits after its only separator, so that is a decimal one. "1,234" has
        // three and "1.234.567" has two dots, so theirs separate groups.
        if (appearsOnce && number.size() - only - 1 != 3)
            decimalAt = only;
        else
            form.groupSeparator = separator;
    }
    if (decimalAt >= 0) {
        form.decimalSeparator = number[decimalAt];
        form.decimals = static_cast<int>(number.size() - decimalAt - 1);
        form.groupSeparator = form.decimalSeparator == '.' ? QChar(',') : QChar('.');
        // Without a group separator in the source none is added later: "999,99" times 2 becomes
        // "1999,98".
        if (!number.left(decimalAt).contains(form.groupSeparator))
            form.groupSeparator = QChar();
    }
    return form;
}

double valueOf(const QString& number, const NumberForm& form)
{
    QString plain = number;
    if (!form.groupSeparator.isNull())
        plain.remove(form.groupSeparator);
    if (!form.decimalSeparator.isNull())
        plain.replace(form.decimalSeparator, '.');
    return plain.toDouble();
}

QString written(double value, const NumberForm& form)
{
    QString text = QString::number(value, 'f', form.decimals);
    QString whole = text.section('.', 0, 0);
    const QString fraction = text.section('.', 1);
    if (!form.groupSeparator.isNull()) {
        // Going from the right keeps the positions still to come valid: "1234567" gets separators
        // at 4 and then at 1, giving "1.234.567".
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, form.groupSeparator);
    }
    return fraction.isEmpty() ? whole : whole + form.decimalSeparator + fraction;
}

} // namespace

QString scaledPrice(const QString& priceText, double factor)
{
    // The match starts and ends with a digit, so punctuation after the amount is left out of it
    // and stays in the text.
    static const QRegularExpression number(R"(\d(?:[\d.,]*\d)?)");
    const QRegularExpressionMatch found = number.match(priceText);
    if (!found.hasMatch())
        return priceText;
    const NumberForm form = formOf(found.captured());
    QString scaled = priceText;
    return scaled.replace(found.capturedStart(), found.capturedLength(),
                          written(valueOf(found.captured(), form) * factor, form));
}

QColor getLoyaltyColor(int level)
{
    // The two top levels come with a glow of their own, so their outline is all but clear.
    static const std::array<QColor, 7> colours{
        QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1),
        QColor::fromRgbF(0, 1, 0, 1),
        QColor::fromRgbF(0, 1, 1, 1),
        QColor::fromRgbF(1, 235 / 255.f, 4 / 255.f, 1),
        QColor::fromRgbF(143 / 255.f, 0, 254 / 255.f, 1 / 255.f),
        QColor::fromRgbF(254 / 255.f, 161 / 255.f, 0, 1 / 255.f),
        QColor::fromRgbF(1, 0, 0, 1),
    };
    // Levels 0 to 6 have a colour; the bounds test must precede the cast to an unsigned index.
    if (level < 0 || level >= static_cast<int>(colours.size()))
        return QColor::fromRgbF(0, 0, 0, 0);
    return colours[static_cast<size_t>(level)];
}

QString spacedHms(double seconds)
{
    // Cut to whole seconds and held at 0 or more, so 3725 gives "01 : 02 : 05".
    const qint64 left = std::max<qint64>(0, Math::truncate(seconds));
    return QString("%1 : %2 : %3")
        .arg(left / 3600, 2, 10, QChar('0'))
        .arg(left / 60 % 60, 2, 10, QChar('0'))
        .arg(left % 60, 2, 10, QChar('0'));
}

} // namespace OfferTexts
