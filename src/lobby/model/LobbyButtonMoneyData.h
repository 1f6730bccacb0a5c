// The card prices and prizes of each game, as the lobby server reports them.
#pragma once

#include "engine/base/List.h"
#include "smartfox/Data.h"

enum class ECurrencyType;

struct AwardVO {
    explicit AwardVO(const smartfox::Object& data);

    ECurrencyType m_CoinsType;
    int m_Award;
};

struct PriceVO {
    explicit PriceVO(const smartfox::Object& data);

    ECurrencyType m_CurrencyType;
    int m_CardPrice;
};

struct AwardGroupVO {
    // One group's awards; the groups themselves are told apart by their place in the outer list.
    List<AwardVO> m_AwardList;
};

struct PriceGroupVO {
    List<PriceVO> m_PriceList;
};

struct LobbyButtonMoneyVO {
    // Stands for a record without a limit. `LobbyModel` then leaves the game's level as it was.
    static constexpr int k_NoLevelLimit = -1;

    explicit LobbyButtonMoneyVO(const smartfox::Object& data);

    // Matched with the `id` of a `LobbyButtonVO`; a record without such a game is passed over.
    int m_GameId;
    int m_LevelLimit;
    List<AwardGroupVO> m_AwardGroupList;
    List<PriceGroupVO> m_PriceGroupList;
};

class LobbyButtonMoneyData {
public:
    explicit LobbyButtonMoneyData(const smartfox::Array& machines);

    List<LobbyButtonMoneyVO> m_LobbyButtonDataList;
};
