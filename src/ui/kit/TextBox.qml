import QtQuick
import Vantry

// A line of text to type in.
InputField {
    id: box

    property alias placeholder: hint.text
    property alias placeholderKey: hint.key

    implicitWidth: 700
    implicitHeight: Theme.tapSize

    Well {
        anchors.fill: parent
        z: -1

        Caption {
            id: hint
            anchors { fill: parent; leftMargin: Theme.radius; rightMargin: Theme.radius }
            visible: !box.text
            horizontalAlignment: Qt.AlignLeft
            soft: true
        }
    }
}
