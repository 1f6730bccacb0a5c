/*
 * Reads the age gate from the login reply; when no check is asked for, the remaining fields keep
 * their defaults.
 */
#include "backend/records/AgeVO.h"

AgeVO::AgeVO(const Dict& loginReply) : IsCheckAge(loginReply.get("is_check_age") == Value(true))
{
    if (!IsCheckAge)
        return;
    LimitAge = loginReply["age_limit"].toInt();
    IsNew = loginReply.get("age_input").isNull();
    if (!IsNew)
        UpdateValue(loginReply);
}

void AgeVO::UpdateValue(const Dict& reply)
{
    InputAge = reply["age_input"].toInt();
    // A reply without an end time keeps the earlier one.
    if (const Value endTime = reply.get("age_input_limit_end_time"); !endTime.isNull())
        NextConfirmTime = endTime.toDouble();
}
