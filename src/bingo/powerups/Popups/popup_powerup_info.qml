import QtQuick
import Vantry

PopupWindow {
    popup: PowerUpInfoPopup { m_RowTemplate: "powerup_info_row"; m_Content: rows }
    titleKey: "classic_powerups"

    Column { id: rows; width: parent.width; spacing: Theme.spaceSmall }
}
