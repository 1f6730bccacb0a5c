import QtQuick
import Vantry

PopupWindow {
    titleKey: "purchase_complete_title"
    dark: true
    closable: false
    spacing: Theme.space
    popup: PurchaseCompletedPopup {
        m_CoinsText: coins
        m_ChipsText: chips
        m_BtnOk: ok
        m_OpenSound: "reward/purchase"
        // Only the button sends the coins to the balance.
        m_CanCloseByBackButton: false
    }
    overlay: Confetti {
        anchors.fill: parent
        automatic: true

        ParticleEnableCheck {}
    }

    Showpiece { width: 440; source: "icons/coins_5"; radiant: true }
    Caption { width: parent.width; light: true; key: "purchase_complete_text" }
    Title { id: coins; objectName: "coins_gained"; width: parent.width; height: 160; size: Theme.textHuge; golden: true }
    Title { id: chips; objectName: "chips_gained"; width: parent.width; height: 130; size: 96 }
    GameButton { id: ok; objectName: "ok"; width: 520; shining: true; key: "OK" }
}
