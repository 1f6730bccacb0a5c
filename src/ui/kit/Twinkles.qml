import QtQuick
import Vantry

// Sparkles that come and go all over its area.
Item {
    id: field

    property int count: 6
    property real sparkleSize: 64
    property real phase: 0

    NumberAnimation on phase { from: 0; to: 1; duration: 3200; loops: Animation.Infinite; running: field.visible }

    Repeater {
        // Made only while they can be seen.
        model: field.visible ? field.count : 0

        Image {
            required property int index
            readonly property real strength: 0.5 + 0.5 * Theme.scatter(index, 3)

            x: Theme.scatter(index, 1) * (field.width - width)
            y: (index + Theme.scatter(index, 2)) / field.count * (field.height - height)
            width: field.sparkleSize
            height: width
            scale: strength * Math.max(0, Math.sin((field.phase + index * 0.382) * 2 * Math.PI))
            source: "fx/sparkle"
        }
    }
}
