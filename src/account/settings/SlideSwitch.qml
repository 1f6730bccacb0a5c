import QtQuick
import Vantry

// The look of a `SlideButton`: a tap slides the knob, and the behaviour that listens to `clicked` flips the setting.
Button {
    id: toggle

    readonly property alias behaviour: slide

    implicitWidth: 170
    implicitHeight: Theme.tapSize

    SlideButton { id: slide }
    Slider {
        id: knob
        anchors.fill: parent
        // It only shows the state; the button takes the taps.
        enabled: false
        minimum: 0
        maximum: 1

        Groove {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 76
            fraction: knob.fraction
        }
        Slab {
            anchors.verticalCenter: parent.verticalCenter
            x: knob.fraction * (knob.width - width)
            width: 92
            height: width
            radius: width / 2
            tone: knob.fraction > 0.5 ? "go" : "plain"
            scale: toggle.pressed ? 0.92 : 1

            Behavior on scale { NumberAnimation { duration: Theme.quick } }
        }
    }
}
