// The names and the daily opening hours of the classic rooms.
#pragma once

#include "sandbox/frame/Calendar.h"
#include "sandbox/frame/Json.h"

namespace sandbox::classic {

inline QString roomNameOf(int gameId)
{
    return "Multi" + QString::number(gameId);
}

/// Today's times of opening and closing, in UTC. Equal ones mean that the room never closes.
struct Hours {
    qint64 opens = 0;
    qint64 closes = 0;

    static Hours of(const Json& rules, qint64 now)
    {
        const auto today = [&](const char* key) {
            const QTime time = QTime::fromString(rules.at("hours").at(key).get<QString>(), Qt::ISODate);
            return endOfDay(now) - kSecondsPerDay + time.msecsSinceStartOfDay() / 1000;
        };
        return {today("opens"), today("closes")};
    }

    bool include(qint64 now) const
    {
        return opens < closes ? opens <= now && now < closes : opens <= now || now < closes;
    }
};

} // namespace sandbox::classic
