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

    width: 160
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
        Title { anchors { top: parent.top; topMargin: 50; horizontalCenter: parent.horizontalCenter } width: 60; height: 56; size: Theme.textLarge; text: tile.day }
        Image { anchors { centerIn: parent; verticalCenterOffset: 24 } width: 86; height: 86; source: tile.day < 5 ? "icons/coins_" + tile.day : "icons/coins_6" }
        Label {
            id: amountLabel
            objectName: "amount"
            anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 12
            height: 44
            size: Theme.textSmall
            weight: Font.Black
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Rectangle { id: shade; anchors.fill: parent; radius: Theme.radius; color: Theme.scrim; visible: false }
    Image { id: next; anchors { left: parent.right; verticalCenter: parent.verticalCenter; leftMargin: -14 } width: 40; height: 40; source: "icons/arrow_right"; visible: tile.day < 5 }
}
