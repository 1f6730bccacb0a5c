import QtQuick
import Vantry

// Over the tile of a game that a higher level opens.
Item {
    objectName: "room_level_lock"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim }
    Image { id: padlock; anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: 170; height: 170; source: "icons/lock" }
    Slab {
        anchors { horizontalCenter: parent.horizontalCenter; top: padlock.bottom; topMargin: Theme.space }
        width: level.implicitWidth + 64
        height: 72
        radius: height / 2
        tone: "gold"

        Title { id: level; objectName: "room_unlock_level"; anchors.centerIn: parent; anchors.verticalCenterOffset: -3; width: implicitWidth; height: 60; size: 40; tone: "gold"; UnlockLevelTextLocalization {} }
    }
}
