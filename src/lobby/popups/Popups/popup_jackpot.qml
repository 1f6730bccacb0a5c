import QtQuick
import Vantry

PopupWindow {
    id: window

    objectName: "popup_jackpot"
    titleKey: "jackpot_title"
    tone: "gold"
    popup: PopupJackpotEffect { m_StarsGroup1: stars1; m_StarsGroup2: stars2; m_Light: light; m_AmountLable: amount.label }
    behind: Item {
        anchors.fill: parent

        Rays { id: light; anchors.centerIn: parent; width: 1300; golden: true }
    }
    overlay: Burst { anchors.centerIn: parent; automatic: true; reach: 600; count: 30 }

    Item {
        width: 600
        height: 360

        Showpiece { anchors.centerIn: parent; source: "icons/trophy"; radiant: true }
        Item {
            id: stars1
            anchors.fill: parent

            Image { x: 20; y: 30; width: 90; height: 90; source: "icons/star_gold" }
            Image { x: 490; y: 210; width: 80; height: 80; source: "icons/star_gold" }
        }
        Item {
            id: stars2
            anchors.fill: parent

            Image { x: 480; y: 20; width: 70; height: 70; source: "icons/star_gold" }
            Image { x: 40; y: 230; width: 76; height: 76; source: "icons/star_gold" }
        }
    }
    IconNumber { id: amount; objectName: "jackpot_amount"; icon: "icons/coin"; size: 110; golden: true }
    Row {
        spacing: Theme.space

        GameButton { objectName: "share"; width: 300; tone: "blue"; icon: "icons/share"; key: "jackpot_share"; onClicked: window.popup.Share() }
        GameButton { objectName: "collect"; width: 300; key: "collect"; onClicked: window.popup.ClosePopup() }
    }
}
