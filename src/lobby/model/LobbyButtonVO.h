#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"
#include "lobby/model/LobbyButtonMoneyData.h"

#include <QDateTime>

class QQuickItem;

/// One game of the lobby.
class LobbyButtonVO {
public:
    enum class EMachineType { Bingo, Slot, MultiPlayer };

    std::shared_ptr<LobbyButtonVO> Clone() const { return std::make_shared<LobbyButtonVO>(*this); }

    /// The tile's size and place, in cells of the grid.
    int Height = 0;
    int Width = 0;
    int XPosition = 0;
    int YPosition = 0;

    // What the tile shows, each copied onto it. The server sends none of these.
    ::Sprite Sprite;
    Template OverlayObject;
    Template LockObject;
    Template DownloaderObject;
    Template HappyHourObject;
    Template ExtraOverlayObject;
    Template FreeSpinObject;
    Template FreeCardObject;
    QString URL;

    /// The name of the game's room view.
    QString ReferenceID;
    int id = 0;
    float IconScale = 0;
    QString Overlay;
    /// The player level, and the loyalty level, from which the game is open.
    int Level = 0;
    int LoyaltyLevel = 0;
    /// Of a limited game, on the server clock.
    double EndTime = 0;
    QString Hash;
    /// A locked game that was drawn to be tried for a while, and since when.
    bool IsWaitUnlock = false;
    QDateTime OpenTime;
    /// Its place on club pages: below -1 pinned, -1 listed only while recently played, from 0 ordinary.
    int FavouriteLevel = 0;
    List<AwardGroupVO> m_AwardGroupList;
    List<PriceGroupVO> m_PriceGroupList;
    QString m_CardPrice;
    QString m_MaxWin;
    EMachineType MachineType = EMachineType::Bingo;
};
