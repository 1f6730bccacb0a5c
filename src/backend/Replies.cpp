/*
 * Reads the entries that several backend replies have in common and puts them into Storage: the
 * server clock, the end of the double XP and the loyalty standing. Two helpers copy or parse
 * entries that may be absent.
 */
#include "backend/Replies.h"

#include "backend/records/DoubleXpVO.h"
#include "core/events/PlayerEvents.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/base/Log.h"

void Replies::copyPresent(const Dict& from, const Dict& to, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        if (const std::optional<Value> value = from.find(key))
            to.set(key, *value);
    }
}

std::optional<double> Replies::numberOf(const Dict& reply, const char* key)
{
    const std::optional<Value> value = reply.find(key);
    const std::optional<double> number = value ? value->tryDouble() : std::nullopt;
    if (value && !number)
        Log::warning(QString("Skipped the reply's %1, which is no number: ").arg(key) + value->text());
    return number;
}

void Replies::setServerClock(const Dict& reply)
{
    Storage::GetInstance().ServerTime = reply["time"].toDouble();
}

void Replies::applyDoubleXp(const Dict& reply)
{
    // A reply without an expiry time leaves the stored one as it is.
    if (const Value endTime = reply.get("double_xp_expired_time"); !endTime.isNull())
        Storage::GetInstance().DoubleXp()->UpdateExpiredTime(endTime.toLong());
}

void Replies::applyLoyalty(const Dict& reply, const Dict& table)
{
    // Taken before the setters run, because the comparison needs the old level: going from 2 to 3
    // raises the event, while an equal or lower level is only stored.
    const int before = LoyaltyVO::FromUserData(Storage::GetInstance().UserData())->Level();
    const int after = reply["loyalty_level"].toInt();
    Storage& storage = Storage::GetInstance();
    storage.setLoyaltyLevel(after);
    storage.setLoyaltyPoints(reply["loyalty_point"].toFloat());
    storage.setLoyaltyThisLevel(reply["loyalty_this_level_begin"].toFloat());
    storage.setLoyaltyNextLevel(reply["loyalty_next_level_begin"].toFloat());
    if (before < after) {
        table.set("level_before", before);
        table.set("level_after", after);
        // Raised last, so that listeners find the new level and points already in Storage.
        Events::instance().Raise(SocialUserLoyaltyLevelUpEvent(table));
    }
}
