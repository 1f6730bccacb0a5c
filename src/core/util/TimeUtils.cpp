/*
 * Writes durations as clock texts and converts between date-times, Unix timestamps and spans. A
 * duration is first rounded to whole milliseconds, so the integer divisions after it work on exact
 * numbers. Date-times are compared through their distance from the epoch, which puts both sides on
 * one scale whatever zones they name.
 */
#include "core/util/TimeUtils.h"

#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/time/Time.h"

#include <QTimeZone>

namespace {

constexpr qint64 k_Second = 1000;
constexpr qint64 k_Minute = 60 * k_Second;
constexpr qint64 k_Hour = 60 * k_Minute;
constexpr qint64 k_Day = 24 * k_Hour;

qint64 milliseconds(double seconds)
{
    return Math::truncate(std::round(seconds * k_Second));
}

/// A date-time that names no zone is in the device's.
qint64 epochMs(const QDateTime& dateTime)
{
    if (dateTime.timeSpec() == Qt::LocalTime)
        return QDateTime(dateTime.date(), dateTime.time(), Time::localZone()).toMSecsSinceEpoch();
    return dateTime.toMSecsSinceEpoch();
}

} // namespace

QString TimeUtils::FormatTimeToHms(double seconds)
{
    const qint64 span = milliseconds(seconds);
    return Utils::Format("{0:00}:{1:00}:{2:00}", span / k_Hour, span % k_Hour / k_Minute, span % k_Minute / k_Second);
}

QString TimeUtils::FormatTimeToMs(double seconds)
{
    const qint64 span = milliseconds(seconds);
    return Utils::Format("{0:00}:{1:00}", span / k_Minute, span % k_Minute / k_Second);
}

QString TimeUtils::FormatTimeKeepTwo(double seconds)
{
    const qint64 span = milliseconds(seconds);
    // Each language writes its own units.
    if (span >= k_Day)
        return Utils::Format(Localization::Localize("TimeSpan_DaysHours"), span / k_Day, span % k_Day / k_Hour);
    if (span >= k_Hour)
        return Utils::Format(Localization::Localize("TimeSpan_HoursMinutes"), span / k_Hour, span % k_Hour / k_Minute);
    // A started minute counts as a whole one: 1801 seconds give 30 + 1 = 31, and 3599 give 60,
    // because the branch above needs a full hour.
    return Utils::Format(Localization::Localize("TimeSpan_Minutes"), span / k_Minute + (span % k_Minute > 0 ? 1 : 0));
}

QString Utils::FormatTimeMinSec(double seconds)
{
    // Sign and whole hours are dropped before formatting: -3725 becomes 3725000 ms, of which
    // 125000 are left, so the text is "02:05".
    return TimeUtils::FormatTimeToMs(static_cast<double>(milliseconds(std::abs(seconds)) % k_Hour) / k_Second);
}

QDateTime Utils::MinDate()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

double Utils::TotalSeconds()
{
    const QDateTime now = Time::localNow();
    // Counts calendar days, not elapsed time, so a daylight-saving change shifts the result with
    // the wall clock.
    const qint64 span = QDate(2010, 1, 1).daysTo(now.date()) * k_Day + now.time().msecsSinceStartOfDay();
    return static_cast<double>(span) / k_Second;
}

int Utils::ToSecondsFromNow(const QDateTime& dateTime)
{
    return Math::truncate<int>(static_cast<double>(epochMs(dateTime) - epochMs(Time::utcNow())) / k_Second);
}

double Utils::TimeDifferenceInDays(const QDateTime& first, const QDateTime& second)
{
    return static_cast<double>(epochMs(second) - epochMs(first)) / k_Day;
}

QDateTime Utils::TimestampToDateTime(double timeStamp)
{
    constexpr qint64 k_StartOfYear1 = -62'135'596'800;
    constexpr qint64 k_EndOfYear9999 = 253'402'300'799;
    const qint64 seconds = Math::truncate(timeStamp);
    // Both ends belong to the range, and the check sees the seconds after their fraction is gone.
    if (seconds < k_StartOfYear1 || seconds > k_EndOfYear9999)
        throw Error("Argument out of range: timeStamp");
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

double Utils::DateTimeToTimestamp(const QDateTime& dateTime)
{
    // Floor keeps moments before 1970 in order: -1500 ms gives -2, not -1.
    return std::floor(static_cast<double>(epochMs(dateTime)) / k_Second);
}
