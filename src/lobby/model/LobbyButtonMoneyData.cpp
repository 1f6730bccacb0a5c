/*
 * Turns the server's nested arrays into plain records. Building the outermost one reads everything
 * below it, as each constructor reads its own fields and passes inner arrays on.
 */
#include "lobby/model/LobbyButtonMoneyData.h"

#include "core/events/PlayerEvents.h"
#include "core/util/ServerRecords.h"

namespace {

// A group arrives as a bare array without a name, so its place in the outer list is what
// identifies it.
template <class Group, class Entry> List<Group> groupsOf(const smartfox::Array& groups)
{
    List<Group> records;
    for (const smartfox::Data& group : groups)
        records.push_back({recordsOf<Entry>(group.asArray())});
    return records;
}

} // namespace

AwardVO::AwardVO(const smartfox::Object& data)
    : m_CoinsType(static_cast<ECurrencyType>(data.getInt("coinsType"))), m_Award(data.getInt("award"))
{
}

// The currency comes under the same key as in an award, though the field is named differently.
PriceVO::PriceVO(const smartfox::Object& data)
    : m_CurrencyType(static_cast<ECurrencyType>(data.getInt("coinsType"))), m_CardPrice(data.getInt("cardPrice"))
{
}

LobbyButtonMoneyVO::LobbyButtonMoneyVO(const smartfox::Object& data)
    : m_GameId(data.getInt("game_id")), m_LevelLimit(data.getInt("level_limit", k_NoLevelLimit)),
      m_AwardGroupList(groupsOf<AwardGroupVO, AwardVO>(data.getArray("award_by_group"))),
      m_PriceGroupList(groupsOf<PriceGroupVO, PriceVO>(data.getArray("card_price_by_group")))
{
}

LobbyButtonMoneyData::LobbyButtonMoneyData(const smartfox::Array& machines)
    : m_LobbyButtonDataList(recordsOf<LobbyButtonMoneyVO>(machines))
{
}
