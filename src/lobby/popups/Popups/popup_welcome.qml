import QtQuick
import Vantry

PopupWindow {
    id: window

    objectName: "popup_welcome"
    titleKey: "welcome_title"
    tone: "gold"
    popup: WelcomePopup { m_TextLabel: amount.label; m_WelcomeLoop: "reward/win"; m_Voice: voice }
    overlay: Confetti { anchors.fill: parent; automatic: true }

    VOSource { id: voice }
    Showpiece { source: "icons/coins_6"; radiant: true }
    Caption { width: parent.width; key: "welcome_text" }
    IconNumber { id: amount; objectName: "welcome_amount"; icon: "icons/coin"; size: 110; golden: true }
    GameButton { objectName: "collect"; width: 520; shining: true; key: "collect"; onClicked: window.popup.OnCollect() }
}
