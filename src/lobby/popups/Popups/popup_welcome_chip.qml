import QtQuick
import Vantry

PopupWindow {
    id: window

    objectName: "popup_welcome_chip"
    titleKey: "welcome_chip_title"
    tone: "pink"
    popup: WelcomeChipPopup { m_AmountLabel: amount.label }
    overlay: Confetti { anchors.fill: parent; automatic: true }

    Showpiece { source: "icons/chips_3"; radiant: true }
    Caption { width: parent.width; key: "welcome_chip_text" }
    IconNumber { id: amount; objectName: "welcome_chip_amount"; icon: "icons/chip"; size: 110; golden: true }
    GameButton { objectName: "collect"; width: 520; shining: true; key: "collect"; onClicked: window.popup.OnCollect() }
}
