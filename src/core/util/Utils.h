// Formatting and conversion. Numbers follow the en-US conventions, and round half away from zero.
#pragma once

#include "core/util/DictionaryExtensions.h"

#include <QDateTime>

namespace Utils {

/// Puts the arguments in place of "{0}", "{1}" and so on. A place may name a number format: "{0:N0}" groups the
/// thousands, "{0:00}" pads, "{0:0.0}" and "{0:0.##}" keep decimals. A place without an argument stays as it is.
QString FormatList(const QString& pattern, const List<Value>& arguments);
template <class... Arguments> QString Format(const QString& pattern, const Arguments&... arguments)
{
    return FormatList(pattern, {Value(arguments)...});
}

/// 1234567.5 gives "1,234,568".
QString FormatBalance(double number);
QString FormatNumber(double number);
/// At most five characters and a localized suffix: 12345 gives "12.34K".
QString FormatLongNumber(double number);
/// 2 gives "2nd".
QString FormatAddOrdinal(int number);
/// "1 day" or "3 days", in the player's language.
QString FormatDays(qint64 days);
/// 0.125 gives "13%", or "12.5%".
QString ConverToPercentage(double number);
QString ConverToPercentageRoundToOneDecimal(double number);
QString SizeInMB(qint64 bytes, int decimalPlaces);
float RoundDown(float value, int digitsToLeave);
double ConvertToRadians(double degrees);
/// The whole part of a number. Anything else, text included, is logged and gives 0.
qint64 ParseLong(const Value& value);

QString FormatGameIdToName(const QString& gameId);
QString DictionaryToString(const Dict& dictionary);
/// Of lower-case letters and digits.
QString GetRandomString(int length);
/// From `from` up to, but without, `to`. Throws when all of those are `taken`.
int GetUniqueRandom(int from, int to, const List<int>& taken);
/// The pairs of "?a=1&b=2", not decoded. Of a repeated name the first value counts.
Dict GetQueryString(const QString& queryString);
QString GetQueryByName(const QString& name, const QString& queryString);

/// "mm:ss", without hours and sign.
QString FormatTimeMinSec(double seconds);
/// 0001-01-01 00:00 UTC, which stands for "never".
QDateTime MinDate();
/// Since 2010-01-01 00:00 on the device's wall clock.
double TotalSeconds();
int ToSecondsFromNow(const QDateTime& dateTime);
double TimeDifferenceInDays(const QDateTime& first, const QDateTime& second);
/// In UTC. Throws outside the years 1 to 9999.
QDateTime TimestampToDateTime(double timeStamp);
double DateTimeToTimestamp(const QDateTime& dateTime);

/// A record whose text fields are filled from the entries of the same names. An absent entry is warned of and leaves
/// its field empty; one that is not a text throws.
QString TextProperty(const Dict& values, const QString& name);
template <class T>
T InstantiateFromDictionary(const Dict& values, std::initializer_list<std::pair<const char*, QString T::*>> properties)
{
    T record;
    for (const auto& [name, field] : properties)
        record.*field = TextProperty(values, name);
    return record;
}

} // namespace Utils
