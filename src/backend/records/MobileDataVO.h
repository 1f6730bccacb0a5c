#pragma once

#include "engine/base/Value.h"

/// The lobby's part of the server's configuration block, "mobile_data".
class MobileDataVO {
public:
    /// The daily window of a multiplayer room.
    struct MultiBingoData {
        static MultiBingoData from(const Dict& entry);

        QString id;
        QString game_type;
        QString room_name;
        QString start_time;
        QString end_time;
    };

    /// Throws when the player data has no such block.
    MobileDataVO();

    int PageWidth();
    int PageHeight();
    std::optional<Array> LobbyIconList();
    std::optional<Array> LobbyMultiplayerIcons();
    std::optional<Array> LobbyFavIcons();

private:
    int pageSize(std::optional<int>& kept, const QString& key) const;
    void findCategory(const QString& category, std::optional<Array>& kept);

    Dict m_MobileDictionary;
    std::optional<int> m_PageWidth;
    std::optional<int> m_PageHeight;
    std::optional<Array> m_LobbyIconList;
    std::optional<Array> m_LobbyMultiIcons;
    std::optional<Array> m_LobbyFavIcons;
};
