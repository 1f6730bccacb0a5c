import QtQuick
import Vantry

PopupWindow {
    titleKey: "pending_round_title"
    popup: PendingRoundPopup { m_GameIcon: game.image; m_CoinNumber: amount.label; m_Collect: collect }

    Showpiece { id: game; radiant: true }
    Caption { width: parent.width; key: "pending_round_text" }
    IconNumber { id: amount; objectName: "amount"; size: 96; golden: true }
    GameButton { id: collect; objectName: "collect"; width: 520; shining: true; key: "collect" }
}
