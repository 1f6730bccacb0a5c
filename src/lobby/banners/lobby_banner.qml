import QtQuick
import Vantry

// One banner: the server's picture, fitted to the strip, with its countdowns in pills along the foot.
Tappable {
    id: banner

    objectName: "banner"
    width: 760
    height: 340
    visible: false

    LobbyDynamicImagePopup { m_LoyaltyLock: "lobby_loyalty_lock"; m_StartTime: startPill.label; m_EndTime: endPill.label; m_AdImage: picture }

    Rectangle {
        anchors { fill: parent; margins: -6 }
        radius: Theme.radiusLarge + 6
        color: Theme.shadow
    }
    Image {
        id: picture
        objectName: "banner_picture"
        anchors.centerIn: parent
        scale: width > 0 && height > 0 ? Math.min(banner.width / width, banner.height / height) : 1
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "transparent"
        border { color: Theme.gold; width: 6 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        spacing: Theme.spaceSmall

        component Countdown: Item {
            id: pill
            property alias label: text

            // The strip is drawn at three quarters of its size, so its countdowns are drawn larger.
            width: text.implicitWidth + 68
            height: 68
            visible: false

            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.scrim; border { color: Theme.gold; width: 3 } }
            Image { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 42; height: 42; source: "icons/clock" }
            Title { id: text; x: 62; width: Math.min(implicitWidth, 420); height: parent.height; size: Theme.textBody; golden: true }
        }
        Countdown { id: startPill; objectName: "banner_starts" }
        Countdown { id: endPill; objectName: "banner_ends" }
    }
}
