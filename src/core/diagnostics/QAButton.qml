import QtQuick
import Vantry

// A button of the testers' tools: flat and see-through, so that nobody takes it for a part of the game.
Button {
    id: button

    property alias text: caption.text
    property alias textSize: caption.size
    property bool lit: false

    objectName: "qa_" + text

    Rectangle {
        anchors { fill: parent; margins: 3 }
        radius: Theme.radiusSmall
        color: button.lit ? Theme.gold : button.pressed ? Theme.violet : Theme.glass
        border { color: Theme.glassEdge; width: 2 }
    }
    Label {
        id: caption
        anchors { fill: parent; margins: 8 }
        size: Theme.textTiny
        minimumSize: 16
        color: button.lit ? Theme.night : Theme.light
    }
}
