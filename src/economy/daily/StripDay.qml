import QtQuick
import Vantry

// One day of the five-day strip, faded in by the popup's opening.
Item {
    id: tile

    property int day: 1
    property bool today: false
    property alias amount: amountLabel
    property alias darken: shade
    property alias arrow: next
    // Today's tile outlines its amount and names the coins below it, in a halo of its own.
    property alias amountOutline: amountHalo
    property alias coins: coinsLabel
    property alias coinsOutline: coinsHalo

    width: 140
    height: 250
    opacity: 0
    enabled: false

    Plate {
        id: face
        anchors.fill: parent
        highlighted: tile.today

        Label {
            anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 16
            height: 40
            size: Theme.textTiny
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            key: "daily_bonus_day"
        }
        Title { objectName: "dayNumber"; anchors { top: parent.top; topMargin: 50; horizontalCenter: parent.horizontalCenter } width: 60; height: 56; size: Theme.textLarge; text: tile.day }
        Image {
            anchors { centerIn: parent; verticalCenterOffset: tile.today ? 8 : 24 }
            width: tile.today ? 70 : 86
            height: width
            source: tile.day < 5 ? "icons/coins_" + tile.day : "icons/coins_6"
        }
        Label {
            id: amountHalo
            objectName: "amountOutline"
            anchors.fill: amountLabel
            size: amountLabel.size
            weight: Font.Black
            color: Theme.ink
            outlineColor: Theme.light
            outlineWidth: 6
            horizontalAlignment: Text.AlignHCenter
            text: amountLabel.text
            visible: tile.today
        }
        Label {
            id: amountLabel
            objectName: "amount"
            anchors { bottom: parent.bottom; bottomMargin: tile.today ? 44 : 16; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 12
            height: 44
            size: Theme.textSmall
            weight: Font.Black
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: coinsHalo
            objectName: "coinsOutline"
            anchors.fill: coinsLabel
            size: coinsLabel.size
            weight: Font.Black
            color: Theme.ink
            outlineColor: Theme.light
            outlineWidth: 5
            horizontalAlignment: Text.AlignHCenter
            text: coinsLabel.text
            visible: tile.today
        }
        Label {
            id: coinsLabel
            objectName: "coins"
            anchors { bottom: parent.bottom; bottomMargin: 10; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 16
            height: 36
            size: Theme.textTiny
            weight: Font.Black
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            key: "coins"
            visible: tile.today
        }
    }
    Rectangle { id: shade; anchors.fill: parent; radius: Theme.radius; color: Theme.scrim; visible: false }
    Image { id: next; anchors { left: parent.right; verticalCenter: parent.verticalCenter; leftMargin: -14 } width: 40; height: 40; source: "icons/arrow_right"; visible: tile.day < 5 }
}
