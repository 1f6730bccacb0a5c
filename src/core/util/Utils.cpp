/*
 * Formats numbers and texts for display, and holds small helpers for conversion, random values and
 * query strings. A pattern passes through FormatList, which finds the places and has each argument
 * written by formatArgument; that turns the place's format into a DecimalStyle for decimalText.
 * The balance, percentage and size formatters skip the pattern and hand decimalText a style
 * directly. Words and suffixes come from Localization.
 */
#include "core/util/Utils.h"

#include "core/localization/Localization.h"
#include "core/util/DecimalText.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/time/Time.h"

#include <QRegularExpression>

#include <numbers>

namespace {

DecimalStyle styleOf(const QString& format)
{
    // "N" alone means two decimals and "N0" none. The count is clamped to 0 to 99, and text after
    // the N that is not a number reads as 0.
    if (format.startsWith('N', Qt::CaseInsensitive)) {
        const int decimals = format.size() > 1 ? std::clamp(format.mid(1).toInt(), 0, 99) : 2;
        return {.leastDecimals = decimals, .mostDecimals = decimals, .grouped = true};
    }
    // In a custom format a "0" demands a digit and a "#" only allows one. "#,##0.0#" gives at
    // least one decimal, at most two, one leading digit and grouping; "00" gives two leading
    // digits, so 5 becomes "05".
    const QString whole = format.section('.', 0, 0);
    const QString fraction = format.section('.', 1);
    return {.leastDecimals = static_cast<int>(fraction.count('0')),
            .mostDecimals = static_cast<int>(fraction.size()),
            .leastDigits = std::max(1, static_cast<int>(whole.count('0'))),
            .grouped = whole.contains(',')};
}

QString formatArgument(const Value& argument, const QString& format)
{
    const bool isNumber = argument.isInteger() || argument.isReal();
    // A format has an effect on numbers alone; a text argument ignores the one its place names.
    return isNumber && !format.isEmpty() ? decimalText(argument.toDouble(), styleOf(format)) : argument.text();
}

/// Drops decimals until five characters are left, and a point that would end the text.
QString cutToFiveCharacters(const QString& digits)
{
    const qsizetype point = digits.indexOf('.');
    if (point < 0)
        return digits;
    // The point is one of the five characters: "12.345" becomes "12.34" and "123.456" becomes
    // "123.4". From four whole digits on the fraction goes altogether, so "1234.5" becomes "1234".
    // Digits are cut here, not rounded.
    return digits.left(point >= 4 ? point : 5);
}

} // namespace

QString Utils::FormatList(const QString& pattern, const List<Value>& arguments)
{
    static const QRegularExpression place(R"(\{(\d{1,2})(?::([^{}]*))?\})");
    QString text;
    qsizetype copied = 0;
    // Matches are taken from the pattern alone, so braces inside an inserted argument are not
    // filled in again.
    for (const QRegularExpressionMatch& match : place.globalMatch(pattern)) {
        const int index = match.captured(1).toInt();
        // Leaving `copied` where it is makes the next copy take this place along as ordinary text.
        if (!arguments.hasIndex(index))
            continue;
        text += pattern.mid(copied, match.capturedStart() - copied);
        text += formatArgument(arguments[index], match.captured(2));
        copied = match.capturedEnd();
    }
    return text + pattern.mid(copied);
}

QString Utils::FormatBalance(double number)
{
    return decimalText(number, {.grouped = true});
}

QString Utils::FormatNumber(double number)
{
    return FormatBalance(number);
}

QString Utils::FormatLongNumber(double number)
{
    static constexpr std::pair<double, const char*> k_Units[]{
        {1e9, "LongNumberKey_b"}, {1e6, "LongNumberKey_m"}, {1e3, "LongNumberKey_k"}};
    // The largest unit comes first, and a unit is used only from ten of it on: 9999 stays "9999",
    // while 1234567 is below ten million and so becomes 1234.567 thousands, cut to "1234" before
    // the suffix.
    for (const auto& [unit, suffix] : k_Units) {
        if (number >= 10 * unit)
            return cutToFiveCharacters(decimalText(number / unit, {.mostDecimals = 3})) +
                   Localization::Localize(suffix);
    }
    return cutToFiveCharacters(decimalText(number, {.mostDecimals = 15}));
}

QString Utils::FormatAddOrdinal(int number)
{
    static constexpr const char* k_Suffixes[]{"Ordinal_TH", "Ordinal_ST", "Ordinal_ND", "Ordinal_RD"};
    if (number <= 0)
        return QString::number(number);
    const int lastDigit = number % 10;
    // The tens digit decides first: 112 has 112 % 100 / 10 = 1 and takes TH despite its 2, while
    // 22 takes ND.
    const bool isTeen = number % 100 / 10 == 1;
    // A language may put its word before the number, or leave the suffix out; French writes the first apart.
    const char* suffix = number == 1 ? "Ordinal_First" : k_Suffixes[isTeen || lastDigit > 3 ? 0 : lastDigit];
    return Format(Localization::Localize("Ordinal_Format"), number, Localization::Localize(suffix));
}

QString Utils::FormatDays(qint64 days)
{
    return QString::number(days) + ' ' + Localization::Localize(days == 1 ? "day" : "days");
}

QString Utils::ConverToPercentage(double number)
{
    return decimalText(number * 100) + '%';
}

QString Utils::ConverToPercentageRoundToOneDecimal(double number)
{
    return decimalText(number * 100, {.leastDecimals = 1, .mostDecimals = 1}) + '%';
}

QString Utils::SizeInMB(qint64 bytes, int decimalPlaces)
{
    if (decimalPlaces < 0)
        throw Error("Argument out of range: decimalPlaces");
    if (bytes < 0)
        throw Error("Argument out of range: value");
    // Zero is written without decimals, whatever `decimalPlaces` asks for.
    if (bytes == 0)
        return "0";
    // A megabyte is 1024 * 1024 bytes here: 1572864 bytes with one decimal give "1.5".
    return decimalText(static_cast<double>(bytes) / (1024 * 1024),
                       {.leastDecimals = decimalPlaces, .mostDecimals = decimalPlaces, .grouped = true});
}

float Utils::RoundDown(float value, int digitsToLeave)
{
    const double factor = std::pow(10.0, digitsToLeave);
    // Floor goes down for negative values too: -1.25 with one digit gives -1.3.
    return static_cast<float>(std::floor(value * factor) / factor);
}

double Utils::ConvertToRadians(double degrees)
{
    return degrees * (std::numbers::pi / 180);
}

qint64 Utils::ParseLong(const Value& value)
{
    if (value.isInteger())
        return value.toLong();
    if (value.isReal())
        return Math::truncate(value.toDouble());
    Log::error("ERROR data: " + value.text());
    return 0;
}

QString Utils::FormatGameIdToName(const QString& gameId)
{
    return Localization::Localize("game_id_" + gameId);
}

QString Utils::DictionaryToString(const Dict& dictionary)
{
    QString text;
    for (const auto& [key, value] : dictionary)
        text += Format("key: {0}, value: {1} \n", key, value);
    return text;
}

QString Utils::GetRandomString(int length)
{
    static constexpr std::string_view k_Alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    // A length of zero or less skips the loop and gives an empty text.
    for (int i = 0; i < length; ++i)
        text += k_Alphabet[Random::range(0, static_cast<int>(k_Alphabet.size()))];
    return text;
}

int Utils::GetUniqueRandom(int from, int to, const List<int>& taken)
{
    // Finding the lowest free number first proves that the drawing below can end. It also narrows
    // the range: from 1 to 5 with 1 and 2 taken, the draws start at 3.
    int firstFree = from;
    while (firstFree < to && taken.contains(firstFree))
        ++firstFree;
    if (firstFree >= to)
        throw Error("No number of the range is left to draw");
    // Taken numbers above `firstFree` can still come up, and are drawn again until a free one
    // appears.
    for (;;) {
        if (const int drawn = Random::range(firstFree, to); !taken.contains(drawn))
            return drawn;
    }
}

Dict Utils::GetQueryString(const QString& queryString)
{
    Dict pairs;
    for (const QString& segment : QString(queryString).remove('?').split('&')) {
        const qsizetype equals = segment.indexOf('=');
        // A segment without "=" is skipped. The first "=" divides the rest, so "a=b=c" gives the
        // name "a" and the value "b=c".
        if (equals >= 0 && !pairs.contains(segment.left(equals)))
            pairs.set(segment.left(equals), segment.mid(equals + 1));
    }
    return pairs;
}

QString Utils::GetQueryByName(const QString& name, const QString& queryString)
{
    return GetQueryString(queryString).get(name).text();
}

QString Utils::TextProperty(const Dict& values, const QString& name)
{
    const Value value = CheckGetValue(values, name);
    // Null passes, so an entry without a value does not throw as a number would.
    if (!value.isNull() && !value.isText())
        throw Error('"' + name + "\" is not a text");
    return value.text();
}
