/*
 * Gives the lobby its page size and icon lists from the "mobile_data" block, which the constructor
 * takes once from the stored player data. Each getter looks its value up on first use and keeps it
 * in an optional member. The multiplayer and favourite icons are both searched for by category in
 * the list that LobbyIconList returns.
 */
#include "backend/records/MobileDataVO.h"

#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace {

Dict configurationBlock()
{
    const Dict playerData = Storage::GetInstance().m_UserDataDictionary.value_or(Dict());
    const std::optional<Dict> block = playerData.get("mobile_data").tryDict();
    if (!block)
        throw Error("User didn't login or main object is missing mobile_data");
    return *block;
}

} // namespace

MobileDataVO::MultiBingoData MobileDataVO::MultiBingoData::from(const Dict& entry)
{
    return Utils::InstantiateFromDictionary<MultiBingoData>(entry, {{"id", &MultiBingoData::id},
                                                                    {"game_type", &MultiBingoData::game_type},
                                                                    {"room_name", &MultiBingoData::room_name},
                                                                    {"start_time", &MultiBingoData::start_time},
                                                                    {"end_time", &MultiBingoData::end_time}});
}

MobileDataVO::MobileDataVO() : m_MobileDictionary(configurationBlock()) {}

int MobileDataVO::pageSize(std::optional<int>& kept, const QString& key) const
{
    // Rounds halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A missing or unusable
    // number gives 0, which is kept like any other result.
    if (!kept)
        kept = Value(Math::roundHalfEven(m_MobileDictionary.get(key).tryDouble().value_or(0))).tryInt().value_or(0);
    return *kept;
}

int MobileDataVO::PageWidth()
{
    return pageSize(m_PageWidth, "page_width");
}

int MobileDataVO::PageHeight()
{
    return pageSize(m_PageHeight, "page_height");
}

std::optional<Array> MobileDataVO::LobbyIconList()
{
    // A missing list leaves the member empty, so the next call looks again.
    if (!m_LobbyIconList)
        m_LobbyIconList = m_MobileDictionary.get("icon_list").tryArray();
    return m_LobbyIconList;
}

void MobileDataVO::findCategory(const QString& category, std::optional<Array>& kept)
{
    // The loop runs to the end, so the last entry of that category wins. If that one has no list,
    // kept becomes empty.
    for (const Value& entry : LobbyIconList().value_or(Array())) {
        if (entry.get("category").text() == category)
            kept = entry.get("list").tryArray();
    }
}

std::optional<Array> MobileDataVO::LobbyMultiplayerIcons()
{
    if (!m_LobbyMultiIcons)
        findCategory("multiplayer", m_LobbyMultiIcons);
    return m_LobbyMultiIcons;
}

std::optional<Array> MobileDataVO::LobbyFavIcons()
{
    if (!m_LobbyFavIcons) {
        // Set before the search so that a player without a "fav" category gets an empty array,
        // where the multiplayer getter would return no value.
        m_LobbyFavIcons = Array();
        findCategory("fav", m_LobbyFavIcons);
    }
    return m_LobbyFavIcons;
}
