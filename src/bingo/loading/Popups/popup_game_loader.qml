import QtQuick
import Vantry

// Covers everything while a room loads.
Item {
    anchors.fill: parent

    BasicPopup { defaultAnim: true; m_CanCloseByBackButton: false; m_AllowBackgroundClose: false; m_OpenSound: "ui/whoosh"; m_CloseSound: "" }

    // Larger than the screen, so that it covers it while the popup springs open.
    Item {
        anchors.centerIn: parent
        width: parent.width / Math.min(1, parent.scale)
        height: parent.height / Math.min(1, parent.scale)

        Rectangle { anchors.fill: parent; color: Theme.night }
    }
    Item {
        anchors.fill: parent

        UIGameLoadingScreen { m_GameIcon: icon; m_HomeBtn: home }
        Backdrop {}
        Rays { anchors.centerIn: icon }
        Image {
            id: icon
            anchors { centerIn: parent; verticalCenterOffset: -220 }
            width: 560
            height: width
            source: "icons/ball_machine"
            transform: Bob { target: icon }
        }
        Title {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: Theme.spaceLarge }
            width: 1000
            key: "room_loading"
        }
        ProgressBar {
            id: bar
            anchors { centerIn: parent; verticalCenterOffset: 380 }
            width: 820
            height: 72
            maximum: 100
            tone: "gold"
        }
        IconButton {
            id: home
            objectName: "home"
            x: 14
            y: 14
            icon: "icons/home"
            onClicked: toLobby.OnHomeClick()

            HomeButton { id: toLobby }
        }
    }
}
