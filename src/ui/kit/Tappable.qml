import QtQuick
import Vantry

// A button without a look: whatever is put in it squashes under the finger and clicks.
Button {
    id: button

    // Empty for none.
    property string sound: "ui/click"
    // While it gives under the finger or shakes its head.
    readonly property bool stirred: squash.depth !== 0 || nudge.x !== 0

    // Milliseconds into the shake of the head. The nudge follows it, left, past the middle, a little left and still,
    // so that every control makes one animation for its shake rather than five.
    property real shakeTime: 0

    transform: [
        Squash { id: squash; target: button },
        Translate {
            id: nudge
            x: {
                const t = button.shakeTime
                if (t <= 0 || t >= 230)
                    return 0
                if (t < 50)
                    return -t / 5
                if (t < 120)
                    return -10 + (t - 50) * 18 / 70
                if (t < 180)
                    return 8 - (t - 120) / 5
                return -4 + (t - 180) * 4 / 50
            }
        }
    ]
    containmentMask: Reach { target: button }
    onClicked: Theme.sounds.play(sound)
    // A shut control still answers: it shakes its head.
    onRefused: {
        Theme.sounds.play("ui/tick")
        shake.restart()
    }

    NumberAnimation { id: shake; target: button; property: "shakeTime"; from: 0; to: 230; duration: 230 }
}
