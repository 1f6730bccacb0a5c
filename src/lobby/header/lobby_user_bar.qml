import QtQuick
import Vantry

Item {
    width: 1125
    height: 290

    UserBarVO { m_State: 0 }
    GameLoyaltyController {}

    Rectangle {
        y: parent.height - 60
        width: parent.width
        height: 76
        radius: Theme.radiusLarge
        color: Theme.shadow
    }
    Panel {
        anchors { fill: parent; topMargin: -80; leftMargin: -rim - 4; rightMargin: -rim - 4 }
        dark: true
        rim: 12
        radius: 84
    }

    // The portrait and the balances only tell: nothing opens from them, so they take no tap.
    PlayerBadge {
        id: badge
        objectName: "portrait"
        x: 26
        y: 16
        width: 144

        LevelLabel { m_Label: badge.levelLabel }
    }
    LoyaltyButtons { x: 184; y: 28; z: 1 }
    PlayerProgress { x: 416; y: 28; width: shop.hasDeal ? 200 : 320 }
    ShopStrip { id: shop; anchors { right: parent.right; rightMargin: 28 } y: 26 }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 172
        spacing: Theme.space

        CoinPill { width: 440; addable: true }
        BalancePill {
            id: chips
            objectName: "chips"
            width: 280
            icon: "icons/chip"

            Tag { tag: "ChipBalance" }
            VOSource { id: chipVoice }
            ChipBalanceLabel { m_NumberText: chips.label; m_MusicSource: chipVoice; m_BalanceSound: "reward/coin"; onCountStarted: chips.bump() }
        }
        BalancePill {
            id: trophies
            objectName: "trophies"
            width: 290
            icon: "icons/trophy"

            Tag { tag: "TrophyBalance" }
            TrophyBalanceBar { m_NumberText: trophies.label; onCountStarted: trophies.bump() }
        }
    }
}
