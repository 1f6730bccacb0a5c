import QtQuick
import Vantry

// A button without a look: whatever is put in it squashes under the finger and clicks.
Button {
    id: button

    // Empty for none.
    property string sound: "ui/click"
    // While it gives under the finger or shakes its head.
    readonly property bool stirred: squash.depth !== 0 || nudge.x !== 0

    transform: [
        Squash { id: squash; target: button },
        Translate { id: nudge }
    ]
    containmentMask: Reach { target: button }
    onClicked: Theme.sounds.play(sound)
    // A shut control still answers: it shakes its head.
    onRefused: {
        Theme.sounds.play("ui/tick")
        shake.restart()
    }

    SequentialAnimation {
        id: shake
        NumberAnimation { target: nudge; property: "x"; to: -10; duration: 50 }
        NumberAnimation { target: nudge; property: "x"; to: 8; duration: 70 }
        NumberAnimation { target: nudge; property: "x"; to: -4; duration: 60 }
        NumberAnimation { target: nudge; property: "x"; to: 0; duration: 50 }
    }
}
