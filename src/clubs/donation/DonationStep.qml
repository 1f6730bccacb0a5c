import QtQuick
import Vantry

// One step of the donation chooser: its number on a coin, a light while it is within the choice, and its coins
// above it while it is the one chosen.
Item {
    id: step
    objectName: "donationStep"

    width: 150
    height: 260

    UIDonationStep { m_Num: number.label; m_Coins: coins; m_CoinsHolder: holder; m_LightPoint: light; m_Group: group }
    Group { id: group }

    Item {
        id: holder
        objectName: "stepCoins"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: number.top; bottomMargin: Theme.spaceSmall }
        width: Math.min(240, coins.implicitWidth + 2 * Theme.space)
        height: 80
        visible: false

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.night; opacity: 0.85 }
        Caption { id: coins; objectName: "stepCoinsText"; anchors { fill: parent; margins: 8 } light: true; strong: true; size: Theme.textSmall; wrap: false }
    }
    Glow { id: light; anchors.centerIn: number; width: 170; height: 170; visible: false }
    Badge { id: number; objectName: "stepNumber"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } height: 110; tone: light.visible ? "gold" : "violet" }
}
