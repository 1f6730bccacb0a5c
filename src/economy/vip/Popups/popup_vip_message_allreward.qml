import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "vip_gift_title"
    dark: true
    spacing: Theme.space
    popup: PopupVIPMessageCoins { m_TextSubject: subject; m_TextMessage: message; m_ScrollRect: scroll; vipContact: contact; m_TextCoins: rewards }
    // The confetti are not seen in the first frames of the opening, so they need not hold them up.
    overlay: Item { anchors.fill: parent; MadeInTurn { m_Template: Component { Confetti { anchors.fill: parent; automatic: true } } } }

    Showpiece { width: 320; source: "icons/gift"; radiant: true }
    Title { id: subject; objectName: "subject"; width: parent.width; height: 90; size: Theme.textLarge; golden: true }
    Well {
        width: parent.width
        // As tall as the message, up to a size past which it scrolls.
        height: Math.min(260, Math.max(150, message.implicitHeight + 2 * Theme.space))
        dark: true

        ScrollView {
            id: scroll
            anchors { fill: parent; margins: Theme.space }
            contentHeight: message.implicitHeight

            Label { id: message; objectName: "message"; width: parent.width; height: implicitHeight; size: Theme.textSmall; wrap: true; color: Theme.light }
        }
    }
    Title { id: rewards; objectName: "rewards"; width: parent.width; height: 110; size: Theme.textLarge; golden: true }
    Row {
        spacing: Theme.space

        GameButton { id: contact; objectName: "contact"; width: 380; tone: "violet"; key: "vip_contact"; onClicked: window.popup.onContactClicked() }
        GameButton { objectName: "collect"; width: 380; tone: "go"; shining: true; key: "collect"; onClicked: window.popup.onConfirm() }
    }
}
