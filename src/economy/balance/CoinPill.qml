import QtQuick
import Vantry

// The player's coins, to which every flight of coins finds its way.
BalancePill {
    id: pill

    readonly property alias bar: bar

    objectName: "coins"

    VOSource { id: voice }
    CoinsBalanceBar {
        id: bar
        m_NumberText: pill.label
        m_AddBtn: pill.button
        m_MusicSource: voice
        m_BalanceSound: "reward/coin"
        onCountStarted: pill.bump()
    }
    Item {
        anchors.centerIn: pill.image

        Tag { tag: "CoinBalance" }
    }
}
