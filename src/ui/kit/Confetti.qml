import QtQuick
import Vantry

// A shower of paper over its parent: on `play()`, or with `automatic` whenever it is shown.
Item {
    id: shower

    property bool automatic: false
    // A `ParticleEnableCheck` inside it clears this when the player has switched effects off.
    property bool emitting: true
    property int count: 54
    property int duration: 3600
    property real progress: 0

    function play() {
        fall.restart()
    }

    anchors.fill: parent

    NumberAnimation on progress { id: fall; from: 0; to: 1; duration: shower.duration; running: shower.automatic && shower.visible }

    Repeater {
        model: fall.running && shower.emitting ? shower.count : 0

        Image {
            required property int index
            readonly property real lane: Theme.scatter(index, 1)
            readonly property real delay: 0.45 * index / shower.count
            readonly property real pace: 1.85 + Theme.scatter(index, 2)
            readonly property real fallen: (shower.progress - delay) * pace

            x: lane * (shower.width - width) + 50 * Math.sin(fallen * 9 + index)
            y: fallen * (shower.height + height) - height
            width: 68
            height: width
            visible: fallen > 0 && fallen < 1
            rotation: index * 47 + fallen * (index % 2 ? 700 : -700)
            scale: 0.75 + 0.25 * Math.sin(fallen * 22 + index)
            source: "fx/confetti_" + (index % 6 + 1)
        }
    }
}
