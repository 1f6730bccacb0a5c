import QtQuick
import Vantry

LadderEntry {
    id: entry

    height: 210
    behaviour: LadderBonusItem {
        id: bonus
        m_PathIcon: path
        m_TrophyText: entry.trophyLabel
        m_Reward: reward
        m_RewardIcon: reward
        m_RewardCount: count
        m_CollectBtn: collect
    }

    Glow { anchors.centerIn: reward; width: 260; visible: collect.visible }
    Image { id: path; objectName: "path"; x: 20; y: 108; width: 200; height: 86 }
    Image { id: reward; x: 45; y: 6; width: 150; height: 150; transformOrigin: Item.Bottom }
    Title { id: count; objectName: "amount"; x: 222; width: 176; height: parent.height - 10; size: Theme.textLarge; golden: true }
    Image {
        anchors.centerIn: collect
        width: 100
        height: 100
        visible: !collect.visible
        source: bonus.collected ? "icons/check" : "icons/lock"
    }
    GameButton { id: collect; objectName: "collect"; x: 408; y: 42; width: 244; height: 116; shining: true; key: "collect" }
}
