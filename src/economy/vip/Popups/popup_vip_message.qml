import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "vip_message_title"
    spacing: Theme.space
    popup: PopupVIPMessage { m_TextSubject: subject; m_TextMessage: message; m_ScrollRect: scroll; vipContact: contact }

    Showpiece { width: 300; source: "icons/crown"; radiant: true }
    Title { id: subject; objectName: "subject"; width: parent.width; height: 90; size: Theme.textLarge }
    Well {
        width: parent.width
        // As tall as the message, up to a size past which it scrolls.
        height: Math.min(360, Math.max(150, message.implicitHeight + 2 * Theme.space))

        ScrollView {
            id: scroll
            anchors { fill: parent; margins: Theme.space }
            contentHeight: message.implicitHeight

            Label { id: message; objectName: "message"; width: parent.width; height: implicitHeight; size: Theme.textSmall; wrap: true; color: Theme.ink }
        }
    }
    Row {
        spacing: Theme.space

        GameButton { id: contact; objectName: "contact"; width: 380; tone: "violet"; key: "vip_contact"; onClicked: window.popup.onContactClicked() }
        GameButton { objectName: "confirm"; width: 380; tone: "go"; shining: true; key: "OK"; onClicked: window.popup.onConfirm() }
    }
}
