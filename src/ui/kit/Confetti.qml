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

    // The pieces start to fall one after another over the first part of the shower. They are made in waves, each a
    // little before its first piece falls, rather than all in the frame in which the shower begins.
    readonly property real spread: 0.45
    readonly property int waves: 6
    readonly property int perWave: Math.ceil(count / waves)
    readonly property bool showering: fall.running && emitting

    function play() {
        fall.restart()
    }

    anchors.fill: parent

    NumberAnimation on progress { id: fall; from: 0; to: 1; duration: shower.duration; running: shower.automatic && shower.visible }

    Repeater {
        model: shower.waves

        Repeater {
            id: wave

            required property int index
            readonly property int first: index * shower.perWave
            readonly property bool due: shower.showering
                                        && shower.progress > Math.max(0, shower.spread * (first - shower.perWave / 2) / shower.count)

            model: due ? Math.max(0, Math.min(shower.perWave, shower.count - first)) : 0

            Image {
                required property int index
                readonly property int piece: wave.first + index
                readonly property real lane: Theme.scatter(piece, 1)
                readonly property real delay: shower.spread * piece / shower.count
                readonly property real pace: 1.85 + Theme.scatter(piece, 2)
                readonly property real fallen: (shower.progress - delay) * pace

                x: lane * (shower.width - width) + 50 * Math.sin(fallen * 9 + piece)
                y: fallen * (shower.height + height) - height
                width: 68
                height: width
                visible: fallen > 0 && fallen < 1
                rotation: piece * 47 + fallen * (piece % 2 ? 700 : -700)
                scale: 0.75 + 0.25 * Math.sin(fallen * 22 + piece)
                source: "fx/confetti_" + (piece % 6 + 1)
            }
        }
    }
}
