// Days and weeks as the backend counts them: in UTC, with weeks from Monday. Times are seconds since 1970.
#pragma once

#include <QDateTime>

namespace sandbox {

constexpr qint64 kSecondsPerDay = 86'400;
constexpr qint64 kSecondsPerWeek = 7 * kSecondsPerDay;

inline qint64 endOfDay(qint64 time)
{
    return (time / kSecondsPerDay + 1) * kSecondsPerDay;
}

inline qint64 endOfWeek(qint64 time)
{
    // 1970 began on a Thursday.
    constexpr qint64 sinceMonday = 3 * kSecondsPerDay;
    return ((time + sinceMonday) / kSecondsPerWeek + 1) * kSecondsPerWeek - sinceMonday;
}

/// "2026-06-22 00:00:00"
inline QString dateText(qint64 time)
{
    return QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace sandbox
