import QtQuick
import Vantry

// Invites a tap on a cell that may be marked by hand.
Item {
    width: 160
    height: width

    Animator {
        initial: "Idle"
        AnimatorState { name: "Idle"; PropertyAction { target: ring; property: "scale"; value: 0.9 } }
        AnimatorState {
            name: "Ing"
            trigger: "Ing"
            SequentialAnimation {
                loops: Animation.Infinite
                NumberAnimation { target: ring; property: "scale"; to: 1.12; duration: 350 }
                NumberAnimation { target: ring; property: "scale"; to: 0.9; duration: 350 }
            }
        }
    }
    Image { id: ring; anchors.fill: parent; opacity: 0.8; source: "kit/ring"; color: Theme.tones.pink.base }
}
