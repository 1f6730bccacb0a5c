/*
 * Reads the hourly bonus out of the player data anew on each call and caches nothing. Each getter
 * starts from BonusDictionary, which gives an empty dictionary when the data or its "bonus" is
 * missing, so counts and times fall back to 0 and the spin values to an empty list.
 */
#include "backend/records/GameVO.h"

#include "core/storage/Storage.h"

Dict GameVO::BonusDictionary() const
{
    return m_DataDumpDictionary.value_or(Dict()).get("bonus").tryDict().value_or(Dict());
}

int GameVO::BonusCount() const
{
    return BonusDictionary().find("hourly_bonus_count").value_or(0).toInt();
}

int GameVO::BonusCountMax() const
{
    return BonusDictionary().find("hourly_bonus_count_max").value_or(0).toInt();
}

double GameVO::HourlyTime() const
{
    return BonusDictionary().find("time_next_bonus").value_or(0).toDouble();
}

double GameVO::TimeTillHourlyCollect() const
{
    // Stays at 0 once the collect is due.
    return std::max(HourlyTime() - ServerTime(), 0.0);
}

List<qint64> GameVO::HourlySpinValues() const
{
    List<qint64> values;
    for (const Value& value : BonusDictionary().get("random").tryArray().value_or(Array()))
        values.push_back(value.toLong());
    return values;
}

double GameVO::ServerTime() const
{
    return Storage::GetInstance().ServerTime;
}
