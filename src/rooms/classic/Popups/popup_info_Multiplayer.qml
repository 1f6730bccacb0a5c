import QtQuick
import Vantry

PopupWindow {
    id: window

    component Fact: Well {
        property alias key: heading.key

        width: (window.contentWidth - Theme.space) / 2
        height: 220

        Caption { id: heading; y: 12; width: parent.width; height: 50; soft: true; wrap: false; size: Theme.textSmall }
    }
    component Speed: Toggle {
        id: speed

        property alias key: name.key

        width: 250
        height: 90
        group: speeds

        // Only the room's own speed is marked, so that the three do not look like choices.
        Plate { anchors.fill: parent; highlighted: true; visible: speed.checked }
        Caption { id: name; anchors { fill: parent; margins: 10 } strong: true; wrap: false; size: 40 }
    }

    popup: MultiplayerRoomInfo {
        m_CardPrice: price.label
        m_CardDescribe: sum
        m_ModeDescribe: mode
        m_ModeIcon: modeIcon
        m_AutoMode: "powerups/autoMark"
        m_BallSpeeds: speeds
        m_UnSelectColor: Theme.inkSoft
        m_PowerUpParent: icons
        m_RowTemplate: "powerup_info_row"
        m_Content: rows
    }
    titleKey: "classic_title"
    spacing: Theme.space

    Caption { width: parent.width; size: 40; key: "classic_rules" }
    Row {
        spacing: Theme.space

        Fact {
            key: "classic_card_price"

            IconNumber { id: price; objectName: "cardPrice"; anchors.horizontalCenter: parent.horizontalCenter; y: 64; size: 64; golden: true }
            Caption { id: sum; objectName: "priceSum"; y: 150; width: parent.width; height: 56 }
        }
        Fact {
            key: "classic_daubing"

            Image { id: modeIcon; anchors.horizontalCenter: parent.horizontalCenter; y: 62; width: 92; height: width; source: "icons/hand" }
            Caption { id: mode; objectName: "mode"; y: 154; width: parent.width; height: 52; strong: true; wrap: false; size: 38 }
        }
    }
    Fact {
        width: window.contentWidth
        height: 180
        key: "classic_speed"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: Theme.spaceSmall

            ToggleGroup { id: speeds }
            Speed { objectName: "slow"; key: "classic_slow" }
            Speed { objectName: "normal"; key: "classic_normal" }
            Speed { objectName: "fast"; key: "classic_fast" }
        }
    }
    Fact {
        width: window.contentWidth
        height: 560
        key: "classic_powerups"

        Row { id: icons; objectName: "powerups"; anchors.horizontalCenter: parent.horizontalCenter; y: 66; height: 100; spacing: Theme.space }
        ScrollView {
            id: list
            anchors { fill: parent; margins: 14; topMargin: 184 }

            Column { id: rows; width: list.width; spacing: 8 }
        }
    }
    GameButton { objectName: "ok"; width: 520; key: "play"; onClicked: window.popup.ClosePopup() }
}
