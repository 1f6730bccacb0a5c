/*
 * Reads a bonus link from a server entry and turns it down when the entry carries
 * "bonuses_status", the sign that it was used, or when a field cannot be read.
 */
#include "backend/contents/BonusVO.h"

#include "core/diagnostics/QA.h"
#include "economy/rewards/RewardItem.h"
#include "engine/base/Error.h"
#include "integrations/links/DeepLinkManager.h"

bool BonusVO::Init(const Dict& entry)
{
    const bool isUsed = entry.contains("bonuses_status");
    if (!ExternalContentVO::Init(entry) || isUsed)
        return false;
    // A bad field ends in a log line and false instead of an error in the caller; fields read
    // before it keep their new values.
    try {
        Bonus_amount = entry["amount"].toInt();
        Bonus_id = entry["bonus_id"].text();
        bonusType = entry["bonus_type"].text();
        RewardItems = RewardItem::ParseItems(entry.get("reward_items").tryArray().value_or(Array()));
        return true;
    } catch (const Error& error) {
        QA::Log(QString("Error Initializing bonusVO: ").append(error.what()));
        QA::Log(QString("Current bonus id = " + DeepLinkManager::Bonus_id()));
        return false;
    }
}
