import QtQuick
import Vantry

PopupWindow {
    titleKey: "level_up_title"
    closable: false
    popup: TutorialLevelUpPopup { m_TextRewardCoins: amount.label; m_OpenSound: "reward/level_up" }
    overlay: Confetti { anchors.fill: parent; automatic: true }

    Showpiece { source: "icons/star"; radiant: true }
    Caption { width: parent.width; key: "tutorial_level_up_text" }
    IconNumber { id: amount; objectName: "amount"; size: 96; golden: true }
}
