import QtQuick
import Vantry

PopupWindow {
    id: window

    objectName: "popup_lobby_rooms"
    titleKey: "lobby_rooms_title"
    popup: LobbyRoomsPopup {
        m_Grid: grid
        m_RoomTile: "lobby_room_tile"
        m_ComingSoonTile: "lobby_coming_soon_tile"
        m_UpdateOverlay: "lobby_update_overlay"
        m_LevelLock: "lobby_level_lock"
        m_LoyaltyLock: "lobby_loyalty_lock"
        m_HappyHour: "lobby_happy_hour"
        m_Downloader: "lobby_downloader"
    }
    overlay: IconButton {
        objectName: "rooms_info"
        x: window.frame.x + 24
        y: window.frame.y - height * 0.35
        width: 110
        tone: "blue"
        icon: "icons/info"
        onClicked: window.popup.OnInfoClicked()
    }

    Caption { width: parent.width; key: "lobby_rooms_text" }
    ScrollView {
        id: pages
        width: parent.width
        height: 700

        LobbyViewPresenter { id: grid; m_JackpotPrefab: "lobby_jackpot_bar"; m_GridContent: tiles }
        Grid {
            id: tiles
            objectName: "room_tiles"
            x: (pages.width - width) / 2
            y: 30
            columns: Math.max(1, grid.columns)
            spacing: Theme.space
        }
    }
}
