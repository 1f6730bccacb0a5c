/*
 * Builds the page of rooms by copying the lobby's game records and attaching to the copies the
 * templates that fit the player's present state. The finished copies and a map of named templates
 * go to the grid presenter, which makes the tiles from them. The page closes itself when a low
 * balance is reported.
 */
#include "lobby/rooms/LobbyRoomsPopup.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "engine/Engine.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/popups/GameIcons.h"
#include "lobby/rooms/LobbyViewPresenter.h"

REGISTER_QML_TYPE(LobbyRoomsPopup)

void LobbyRoomsPopup::onCreate()
{
    // Offline, with nobody signed in, there are no rooms to list.
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    if (!player || !SocialEngine::backend().LobbyModel)
        return;
    LobbyModel& model = *SocialEngine::backend().LobbyModel;
    const int level = player->Level();
    const List<int> happyHourGames = model.HappyHourMachineIDs();

    Lobby::LobbyViewPresenter::Templates templates{{"COMING_SOON_LONG", m_ComingSoonTile},
                                                   {"UPDATE_LONG", m_UpdateOverlay}};
    List<std::shared_ptr<LobbyButtonVO>> games;
    for (const auto& game : model.LobbyButtons()) {
        // The templates are set on a copy, so the model's own records stay free of this page's
        // parts.
        const auto tile = game->Clone();
        // The presenter looks up this same key, ReferenceID plus _long; without an entry it falls
        // back to the coming-soon tile.
        if (SocialEngine::instance->IsViewExist(tile->ReferenceID))
            templates[tile->ReferenceID + "_long"] = m_RoomTile;
        else
            tile->OverlayObject = m_UpdateOverlay;
        if (!tile->Sprite)
            tile->Sprite = GameIcons::ofView(tile->ReferenceID);
        // A player of level 10 gets no lock on a game of level 10, but does on one of level 11.
        if (level < tile->Level)
            tile->LockObject = m_LevelLock;
        if (tile->LoyaltyLevel > 0)
            tile->ExtraOverlayObject = m_LoyaltyLock;
        if (happyHourGames.contains(tile->id))
            tile->HappyHourObject = m_HappyHour;
        if (!SocialEngine::instance->IsViewTemplateExist(tile->ReferenceID))
            tile->DownloaderObject = m_Downloader;
        games.push_back(tile);
    }
    m_Grid->InitializeLobbyView(model.PageHeight(), model.PageWidth(), games, templates);
    // The shop that a tile asks for when the coins fall short comes next in the queue.
    Events::instance().AddListener<UILowBalanceEvent>(this, [this] { ClosePopup(); });
}

void LobbyRoomsPopup::OnInfoClicked()
{
    Events::instance().Raise(UIInfoButtonClickedEvent());
}

#include "moc_LobbyRoomsPopup.cpp"
