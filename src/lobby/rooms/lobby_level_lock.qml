import QtQuick
import Vantry

// Over the tile of a game that a higher level opens: the padlock and the level stand over the room's picture, so that
// its name below them stays in sight.
Item {
    objectName: "room_level_lock"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim }
    Image { id: padlock; anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 160; height: 160; source: "icons/lock" }
    Slab {
        anchors { horizontalCenter: parent.horizontalCenter; top: padlock.bottom; topMargin: 12 }
        width: level.implicitWidth + 64
        height: 72
        radius: height / 2
        tone: "gold"

        Title { id: level; objectName: "room_unlock_level"; anchors.centerIn: parent; anchors.verticalCenterOffset: -3; width: implicitWidth; height: 60; size: 40; tone: "gold"; UnlockLevelTextLocalization {} }
    }
}
