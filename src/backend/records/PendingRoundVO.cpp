/*
 * Fills a round from its entry; anything but a dictionary is refused before a field changes.
 */
#include "backend/records/PendingRoundVO.h"

bool PendingRoundVO::Init(const Value& entry)
{
    if (!entry.isDict())
        return false;
    ID = entry["id"].text();
    UserID = entry["user_id"].text();
    Coins = entry["coins"].toDouble();
    // Any text except "N" counts as credit.
    IsCredit = entry["is_credit"].text() != "N";
    GameID = entry["game_id"].toInt();
    Type = entry["type"].toInt();
    return true;
}
