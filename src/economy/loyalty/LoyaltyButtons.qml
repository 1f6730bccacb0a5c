import QtQuick
import Vantry

// The loyalty badge and the VIP button, for the lobby's header beside the portrait.
Row {
    id: buttons

    spacing: 8

    LobbyLoyaltyController {
        id: controller
        m_LoyaltyButton: loyalty
        m_LoyaltyVIPButtonOpen: vipOpen
        m_LoyaltyVIPButtonLock: vipLock
        m_LoyaltyVIPButtonTips: hint
    }

    Tappable {
        id: loyalty
        objectName: "loyalty_button"
        width: 104
        height: 110
        onClicked: controller.onLoyaltyButtonClicked()

        Image { anchors.fill: parent; source: "kit/disc"; color: Theme.violetDark }
        Image {
            objectName: "loyalty_icon"
            anchors { fill: parent; margins: 8 }

            Tag { tag: "ImageLoyaltyIcon" }
        }
    }
    IconButton {
        id: vipOpen
        objectName: "vip_button"
        width: 104
        tone: "gold"
        icon: "icons/crown"
        onClicked: controller.onVIPButtonClicked()
    }
    IconButton {
        id: vipLock
        objectName: "vip_locked"
        width: 104
        tone: "grey"
        icon: "icons/crown"
        onClicked: controller.onVIPButtonClicked()

        Image { anchors { right: parent.right; bottom: parent.bottom; margins: -6 } width: 50; height: 50; source: "icons/lock" }

        // Placed by its controller at a point over the button; the bubble hangs below that point.
        Item {
            id: hint
            objectName: "vip_locked_hint"
            z: 20
            visible: false

            Bubble {
                x: -90
                y: 100
                width: 520
                height: 150
                pointsUp: true
                tailX: 90

                Caption { anchors { fill: parent; margins: Theme.spaceSmall } size: Theme.textTiny; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; key: "vip_locked" }
            }
        }
    }
}
