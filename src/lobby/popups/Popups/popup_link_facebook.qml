import QtQuick
import Vantry

PopupWindow {
    titleKey: "link_offer_title"
    popup: PopupLinkFacebook { m_LinkButton: link; m_TextCoins: amount.label }

    Showpiece { source: "icons/coins_4"; radiant: true }
    IconNumber { id: amount; objectName: "amount"; icon: "icons/coin"; size: 96; golden: true }
    Caption { width: parent.width; key: "link_offer_text" }
    GameButton {
        id: link
        objectName: "link"
        width: 620
        tone: "blue"
        icon: "icons/network_facebook"
        shining: true
        key: "link_offer_button"
    }
}
