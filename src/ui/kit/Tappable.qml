import QtQuick
import Vantry

// A button without a look: whatever is put in it squashes under the finger and clicks.
Button {
    id: button

    // Empty for none.
    property string sound: "ui/click"

    transform: Squash { target: button }
    containmentMask: Reach { target: button }
    onClicked: Theme.sounds.play(sound)
}
