/*
 * Turns text into dates and back, independently of the device's language. parse first tries ISO
 * 8601 with a zone of its own, then reads date and time separately and places them in the caller's
 * zone.
 */
#include "core/util/DateText.h"

#include "engine/time/Time.h"

#include <QLocale>
#include <QTimeZone>

namespace DateText {
namespace {

QDate parseDate(const QString& text)
{
    for (const char* format : {"yyyy-M-d", "yyyy/M/d", "M/d/yyyy"}) {
        if (const QDate date = QLocale::c().toDate(text, format); date.isValid())
            return date;
    }
    return {};
}

QTime parseTimeOfDay(const QString& text)
{
    if (text.isEmpty())
        return QTime(0, 0);
    // A text with a space, such as "1:10:07 PM", is left to the formats below, which know AM and
    // PM.
    if (const QTime time = QTime::fromString(text, Qt::ISODateWithMs); time.isValid() && !text.contains(' '))
        return time;
    for (const char* format : {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP"}) {
        if (const QTime time = QLocale::c().toTime(text, format); time.isValid())
            return time;
    }
    return {};
}

} // namespace

std::optional<QDateTime> parse(const QString& text, const QTimeZone& zone)
{
    QString plain = text.trimmed();
    if (const QDateTime iso = QDateTime::fromString(plain, Qt::ISODateWithMs);
        iso.isValid() && iso.timeSpec() != Qt::LocalTime)
        return iso;

    // Date and time are read apart, as Qt would refuse an hour that the system's own zone skips.
    plain.replace('T', ' ');
    const QDate date = parseDate(plain.section(' ', 0, 0));
    // Takes everything behind the first space, so an AM or PM stays with its time.
    const QTime time = parseTimeOfDay(plain.section(' ', 1));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, zone);
}

std::optional<QDateTime> parseUtc(const QString& text)
{
    const auto parsed = parse(text, QTimeZone::utc());
    // A text may bring its own offset: 13:10:07+02:00 becomes 11:10:07.
    return parsed ? std::optional(parsed->toUTC()) : std::nullopt;
}

std::optional<QDateTime> parseLocal(const QString& text)
{
    return parse(text, Time::localZone());
}

QString invariant(const QDateTime& dateTime)
{
    return QLocale::c().toString(dateTime, "MM/dd/yyyy HH:mm:ss");
}

QString generalUs(const QDateTime& dateTime)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(dateTime, "M/d/yyyy h:mm:ss AP");
}

} // namespace DateText
