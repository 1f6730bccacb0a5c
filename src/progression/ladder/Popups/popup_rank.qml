import QtQuick
import Vantry

Item {
    anchors.fill: parent

    LadderArt { id: art }
    ObjectPool { id: pool; m_Templates: ["ladder_league_item", "ladder_bonus_item"]; m_DefaultBufferAmount: 0 }
    PopupRank {
        id: popup
        m_Art: art
        m_Pool: pool
        m_LadderItem: "ladder_league_item"
        m_LadderBonusItem: "ladder_bonus_item"
        m_Scroll: scroll
        m_List: list
        m_Spacing: list.spacing
        m_SliderHead: head
        m_TrophyCountText: marker.label
        m_CollectEffect: burst
        m_CollectSound: "reward/sparkle"
        onClimbed: {
            confetti.play()
            Theme.sounds.play("reward/win")
        }
    }

    PopupFrame {
        anchors.verticalCenterOffset: 130
        width: 1020
        height: parent.height - 500
        padding: 30
        dark: true
        titleKey: "ladder_title"
        onCloseClicked: popup.ClosePopup()

        ScrollView {
            id: scroll
            anchors { fill: parent; topMargin: -20; bottomMargin: 6 }
            contentHeight: list.height + 2 * list.y

            Rectangle {
                x: list.x + 105 - width / 2
                y: list.y
                width: 44
                height: list.height
                radius: width / 2
                color: Theme.night
                border { color: Theme.tones.violet.lip; width: 4 }
            }
            Rectangle {
                id: head
                objectName: "slider"
                anchors.bottom: list.bottom
                x: list.x + 105 - width / 2
                width: 36
                radius: width / 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.goldLight }
                    GradientStop { position: 0.4; color: Theme.gold }
                    GradientStop { position: 1; color: Theme.tones.orange.dark }
                }
            }
            Column { id: list; x: 24; y: 30; spacing: Theme.space }
            Badge {
                id: marker
                objectName: "marker"
                anchors { horizontalCenter: head.horizontalCenter; verticalCenter: head.top }
                height: 76
                width: Math.max(150, implicitWidth)
                tone: "gold"

                Image {
                    anchors { verticalCenter: parent.verticalCenter; right: parent.left; rightMargin: -34 }
                    width: 88
                    height: 88
                    source: "icons/trophy"
                }
            }
        }
    }
    Burst { id: burst; visible: false; automatic: true; pictures: ["icons/coin", "fx/star", "fx/sparkle"] }
    Confetti { id: confetti; anchors.fill: parent }
}
