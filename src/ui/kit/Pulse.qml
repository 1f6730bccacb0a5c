import QtQuick
import Vantry

// Makes `target` breathe while it is shown.
SequentialAnimation {
    id: pulse

    required property Item target
    property real peak: 1.06
    property int period: 1300

    running: target.visible
    loops: Animation.Infinite
    onStopped: target.scale = 1

    NumberAnimation { target: pulse.target; property: "scale"; from: 1; to: pulse.peak; duration: pulse.period / 2; easing.type: Easing.InOutSine }
    NumberAnimation { target: pulse.target; property: "scale"; to: 1; duration: pulse.period / 2; easing.type: Easing.InOutSine }
}
