import QtQuick
import Vantry

// The pig, with its savings seen through a window in its side. `water` is what code moves: where it stands is the
// level, half full as the template places it.
Item {
    id: pig

    readonly property alias water: level
    readonly property real travel: belly.height
    // A pig that has just dropped in shows its window empty until it is filled.
    property bool filled: true

    implicitWidth: 256
    implicitHeight: width

    Image { anchors.fill: parent; source: "icons/piggy_bank" }
    Rectangle {
        id: belly
        x: pig.width * 0.2
        y: pig.height * 0.52
        width: pig.width * 0.42
        height: pig.height * 0.3
        radius: height / 2
        color: "#55ffffff"
        border { width: Math.max(2, pig.width * 0.012); color: "#aaffffff" }

        readonly property real surface: Math.max(0.02, Math.min(0.98, level.y / height))

        Rectangle {
            anchors { fill: parent; margins: belly.border.width }
            radius: height / 2
            visible: level.visible && pig.filled
            opacity: level.opacity
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: belly.surface - 0.015; color: "transparent" }
                GradientStop { position: belly.surface; color: Theme.goldLight }
                GradientStop { position: 1; color: "#f28a0c" }
            }
        }
        Rectangle {
            x: belly.width * 0.14
            y: belly.height * 0.12
            width: belly.width * 0.42
            height: belly.height * 0.16
            radius: height / 2
            color: "#88ffffff"
        }
        Item {
            id: level
            objectName: "water"
            width: belly.width
            height: belly.height
            y: belly.height / 2
        }
    }
}
