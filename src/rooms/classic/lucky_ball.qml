import QtQuick
import Vantry

Item {
    objectName: "luckyBall"
    width: 88
    height: width

    LuckyBall { m_Text: number; m_CoinsEffect: coins }
    Glow { anchors.centerIn: parent; width: 190 }
    Image { anchors.fill: parent; source: "balls/gold" }
    Caption { id: number; anchors.fill: parent; strong: true; size: 38 }
    Burst { id: coins; anchors.centerIn: parent; visible: false; automatic: true; reach: 260; pictures: ["icons/coin"] }
}
