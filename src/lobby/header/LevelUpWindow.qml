import QtQuick
import Vantry

// The level-up panel, and the space that it slides down into.
Item {
    id: slot

    readonly property alias popup: popup

    component Prize: IconNumber {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 80
        size: Theme.textBody
    }

    width: 480
    height: 420
    clip: true

    VOSource { sequanceSounds: [slideSound] }
    SequanceSound { id: slideSound; clip: "reward/level_up" }
    LevelUpPopup {
        id: popup
        m_LevelUpWindow: window
        m_ElementBox: rows
        m_Spacing: rows.spacing
        m_TopInset: rows.topPadding
        m_BottomInset: rows.bottomPadding
        m_MaxBet: bet
        m_NexMaxBet: bet.label
        m_LevelUpBonus: bonus
        m_LevelUpBonusText: bonus.label
        m_LoyaltyPointsBonus: loyalty
        m_LoyaltyBonusText: loyalty.label
    }

    Item {
        id: window
        objectName: "panel"
        width: slot.width
        opacity: y > 0 ? 1 : 0

        Panel {
            anchors.fill: rows
            dark: true
            radius: Theme.radius
            rim: 10

            Title { id: title; y: 20; width: parent.width; size: Theme.textLarge; golden: true; key: "level_up_title" }
            // Around the prizes, off the title's letters.
            Twinkles { anchors { fill: parent; topMargin: title.y + title.height } }
        }
        Column {
            id: rows
            anchors.bottom: parent.top
            width: parent.width
            spacing: 6
            topPadding: 100
            bottomPadding: 30

            Prize { id: bonus; objectName: "bonus"; golden: true }
            Prize { id: bet; objectName: "bet"; icon: "icons/ticket" }
            Prize { id: loyalty; objectName: "loyalty"; icon: "icons/gem" }
        }
    }
}
