import QtQuick
import Vantry

// A room's tile: its picture and name, the card's price and the top prize, and Play. Locks, badges and the download
// are laid over it.
Item {
    id: tile

    // What a line of the price or the prize may take, beside its amount, within the tile's edges.
    readonly property real textRoom: width - 2 * Theme.space - Theme.spaceSmall

    width: 400
    height: 620

    LobbyButtonUI { m_TitleText01: price.label; m_TitleText02: prize.label; m_Btn: play; m_Icon: icon; m_Name: name }
    MultiplayerButton { m_CloseMask: closed; m_Open: open; m_Free: free; m_CountDown: opensIn.label }

    Plate { anchors.fill: parent; dark: true }
    Rays { anchors.centerIn: icon; width: 360; opacity: 0.6 }
    Image { id: icon; objectName: "room_icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 240; height: 240 }
    Title { id: name; objectName: "room_name"; anchors.horizontalCenter: parent.horizontalCenter; y: 290; width: parent.width - 40; height: 66; golden: true; size: 50 }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 362
        spacing: 4

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            Caption { key: "lobby_card_price"; light: true; soft: true; size: Theme.textSmall; width: Math.min(implicitWidth, tile.textRoom - price.width); height: 48 }
            IconNumber { id: price; objectName: "room_price"; icon: ""; size: 34 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            Caption { key: "lobby_top_prize"; light: true; soft: true; size: Theme.textSmall; width: Math.min(implicitWidth, tile.textRoom - prize.width); height: 48 }
            IconNumber { id: prize; objectName: "room_prize"; icon: ""; size: 34; golden: true }
        }
    }
    Item {
        id: open
        anchors.fill: parent
    }
    Item {
        id: closed
        objectName: "room_closed"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim }
        Column {
            anchors.centerIn: parent
            spacing: Theme.spaceSmall

            Image { anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; source: "icons/clock" }
            Caption { anchors.horizontalCenter: parent.horizontalCenter; key: "lobby_room_opens_in"; light: true; width: 380; height: 48 }
            Badge { id: opensIn; objectName: "room_opens_in"; anchors.horizontalCenter: parent.horizontalCenter; height: 60; tone: "violet" }
        }
    }
    GameButton {
        id: play
        objectName: "room_play"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 320
        height: 116
        key: "lobby_room_play"
    }
    Badge {
        id: free
        objectName: "room_free_card"
        anchors { left: parent.left; top: parent.top; margins: -12 }
        height: 64
        tone: "go"
        key: "lobby_free_card"
        visible: false
    }
}
