import QtQuick
import Vantry

// An item's `transform`: it floats up and down, whatever its anchors.
Translate {
    id: bob

    required property Item target
    property real travel: 14
    property int period: 2600
    property real phase: 0

    y: travel * Math.sin(phase)

    NumberAnimation on phase { from: 0; to: 2 * Math.PI; duration: bob.period; loops: Animation.Infinite; running: bob.target.visible }
}
