import QtQuick
import Vantry

// The happy hour's ribbon across a tile's corner.
Item {
    objectName: "happy_hour"
    anchors.fill: parent

    LobbyHappyHourOverlay {}
    Badge {
        anchors { right: parent.right; top: parent.top; margins: -10 }
        height: 64
        tone: "pink"
        key: "lobby_happy_hour"
        rotation: 8
    }
}
