import QtQuick
import Vantry

// Stars and a ring that fly from its centre: on `play()`, or with `automatic` whenever it is shown.
// The pieces are plain items, made only while they fly, since particles draw nothing on the software backend.
Item {
    id: burst

    property bool automatic: false
    // A `ParticleEnableCheck` inside it clears this when the player has switched effects off.
    property bool emitting: true
    property int count: 16
    property real reach: 320
    property real pieceSize: reach * 0.26
    property var pictures: ["fx/star", "fx/sparkle"]
    property int duration: 800
    property real progress: 0
    readonly property real spread: 1 - Math.pow(1 - progress, 3)

    function play() {
        flight.restart()
    }

    NumberAnimation on progress { id: flight; from: 0; to: 1; duration: burst.duration; running: burst.automatic && burst.visible }

    Image {
        anchors.centerIn: parent
        width: burst.reach * 1.6
        height: width
        visible: flight.running
        scale: burst.spread
        opacity: 1 - burst.spread
        source: "fx/ring"
    }
    Repeater {
        model: flight.running && burst.emitting ? burst.count : 0

        Image {
            required property int index
            readonly property real angle: (index + Theme.scatter(index, 1)) / burst.count * 2 * Math.PI
            readonly property real distance: burst.reach * (0.5 + 0.5 * Theme.scatter(index, 2))
            readonly property real bulk: 0.5 + 0.5 * Theme.scatter(index, 3)

            x: (burst.width - width) / 2 + Math.cos(angle) * distance * burst.spread
            y: (burst.height - height) / 2 + Math.sin(angle) * distance * burst.spread + burst.reach * 0.25 * burst.progress ** 2
            width: burst.pieceSize
            height: width
            scale: bulk * Math.min(1, 2.5 * (1 - burst.progress))
            rotation: (index % 2 ? 200 : -200) * burst.progress
            source: burst.pictures[index % burst.pictures.length]
        }
    }
}
