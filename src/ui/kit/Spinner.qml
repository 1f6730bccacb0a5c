import QtQuick
import Vantry

// Five balls chasing one another, for any wait.
Item {
    id: spinner

    property real turn: 0

    implicitWidth: 220
    implicitHeight: width

    NumberAnimation on turn { from: 0; to: 1; duration: 1500; loops: Animation.Infinite; running: spinner.visible }

    Repeater {
        model: Theme.columnLetters.length

        Image {
            required property int index
            readonly property real angle: (spinner.turn + index / 5) * 2 * Math.PI

            x: (spinner.width - width) * (1 + Math.sin(angle)) / 2
            y: (spinner.height - height) * (1 - Math.cos(angle)) / 2
            width: spinner.width * 0.4
            height: width
            scale: 0.82 + 0.18 * Math.cos(angle)
            source: "balls/letter_" + Theme.columnLetters[index].toLowerCase()
        }
    }
}
