import QtQuick
import Vantry

PopupWindow {
    popup: MultiplayerClosed { m_Content: hours; m_BtnClose: lobby; m_CanCloseByBackButton: false }
    titleKey: "classic_closed"
    closable: false

    Showpiece { source: "icons/clock" }
    Caption { id: hours; objectName: "hours"; width: parent.width }
    GameButton { id: lobby; objectName: "lobby"; icon: "icons/home"; key: "room_lobby" }
}
