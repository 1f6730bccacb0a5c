import QtQuick
import Vantry

// The guest's way to keep the account for good: a Facebook button with what linking pays, and now and then a bubble
// beside it that says so. Hidden for every other network.
Item {
    id: link

    width: 210
    height: 190

    GuestLinkButtonController { id: controller; m_TextGuestCoins: amount; m_Block: block }
    GuestConnectReminderManager { m_Reminder: reminder }

    Tappable {
        objectName: "guest_link"
        anchors.fill: parent
        onClicked: controller.OnLinkButtonClicked()

        Slab { anchors.fill: parent; tone: "blue"; radius: Theme.radiusLarge }
        Image {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
            width: 92
            height: 92
            source: "icons/network_facebook"
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            spacing: 4
            Title { id: amount; objectName: "guest_link_amount"; width: Math.min(implicitWidth, 150); height: 48; size: Theme.textSmall; golden: true }
        }
    }
    Item {
        id: reminder
        objectName: "link_reminder"
        x: link.width + 8
        y: 20
        width: 330
        height: 150
        transformOrigin: Item.Left

        Bubble { anchors.fill: parent; tailX: 0 }
        Caption {
            anchors { fill: parent; margins: Theme.spaceSmall }
            key: "link_reminder_text"
            strong: true
        }
    }
    Scrim { id: block; parent: link.parent; visible: false }
}
