import QtQuick
import Vantry

// What a product of an offer gives, a line for each kind of item; a line shows once it is filled in.
Column {
    id: strip

    property real size: 48
    readonly property alias avatar: avatar

    spacing: 2

    RewardAvatar {
        id: avatar
        m_Coins: coins
        m_Chips: chips
        m_Wheel: wheel
        m_Puzzle: puzzle
        m_FreeSpin: spins
        m_FreeCard: cards
        m_Loyalty: loyalty
        m_DoubleXp: doubleXp
    }

    component Line: Title {
        anchors.horizontalCenter: parent.horizontalCenter
        width: strip.width
        height: strip.size * 1.3
        size: strip.size
        visible: false
    }

    Line { id: coins; objectName: "reward_coins"; golden: true; size: strip.size * 1.15 }
    Line { id: chips; objectName: "reward_chips" }
    Line { id: wheel; objectName: "reward_wheel" }
    Line { id: spins; objectName: "reward_spins" }
    Line { id: cards; objectName: "reward_cards" }
    Line { id: puzzle; objectName: "reward_puzzle" }
    Line { id: doubleXp; objectName: "reward_double_xp" }
    Row {
        id: loyalty
        objectName: "reward_points"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        spacing: 6

        Image { anchors.verticalCenter: parent.verticalCenter; width: strip.size; height: width; source: "icons/crown" }
        Title { anchors.verticalCenter: parent.verticalCenter; height: strip.size * 1.2; size: strip.size * 0.8 }
    }
}
