/*
 * Keeps the boost's end as a server time and derives the seconds left from the current one.
 */
#include "backend/records/DoubleXpVO.h"

#include "core/events/PlayerEvents.h"
#include "core/storage/Storage.h"
#include "engine/base/Math.h"

DoubleXpVO::DoubleXpVO(const QString& endTime) : DoubleXpVO(Value(endTime).toLong()) {}

void DoubleXpVO::UpdateExpiredTime(qint64 endTime)
{
    if (std::exchange(ExpiredTimestamp, endTime) != endTime)
        Events::instance().Raise(UIDoubleXpUpdateEvent());
}

void DoubleXpVO::Add(qint64 seconds)
{
    // Counts from the later of end and now: adding 60 at 250 gives 310 for an end of 100, but 360
    // for 300.
    ExpiredTimestamp = std::max(ExpiredTimestamp, Math::truncate(Storage::GetInstance().ServerTime)) + seconds;
    Events::instance().Raise(UIDoubleXpUpdateEvent());
}

qint64 DoubleXpVO::GetIsOpen() const
{
    return std::max<qint64>(Math::truncate(double(ExpiredTimestamp) - Storage::GetInstance().ServerTime), 0);
}
