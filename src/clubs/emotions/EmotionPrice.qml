import QtQuick
import Vantry

// What an emotion costs, over it until it is bought.
Item {
    objectName: "emotionPrice"
    anchors.fill: parent

    Rectangle { anchors { fill: parent; margins: 8 } radius: width / 2; color: Theme.scrim; opacity: 0.3 }
    Image { anchors { right: parent.right; top: parent.top } width: 52; height: 52; source: "icons/lock" }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 54
        tone: "gold"
        label.objectName: "PriceText "
    }
}
