#pragma once

#include "ui/popups/BasicPopup.h"

namespace Lobby {
class LobbyViewPresenter;
}

/// The page of the rooms, opened from the lobby's foot row: the grid of every game, each tile dressed for the player
/// as they are now.
class LobbyRoomsPopup : public BasicPopup {
    Q_OBJECT

public:
    static inline const QString k_Name = "popup_lobby_rooms";

    WIRED(Lobby::LobbyViewPresenter*, m_Grid);
    /// The tile of a room that the app can show.
    WIRED(Template, m_RoomTile);
    WIRED(Template, m_ComingSoonTile);
    WIRED(Template, m_UpdateOverlay);
    WIRED(Template, m_LevelLock);
    WIRED(Template, m_LoyaltyLock);
    WIRED(Template, m_HappyHour);
    WIRED(Template, m_Downloader);

    /// Opens the rooms' information.
    Q_INVOKABLE void OnInfoClicked();

private:
    void onCreate() override;
};
