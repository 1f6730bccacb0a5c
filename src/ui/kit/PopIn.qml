import QtQuick
import Vantry

// Springs `target` into view whenever it is shown. In an AnimatorState, set `running: false`.
SequentialAnimation {
    id: pop

    required property Item target
    property int delay: 0

    running: target.visible
    // Only a stop half-way needs this: the target must not stay small.
    onStopped: target.scale = 1

    PropertyAction { target: pop.target; property: "scale"; value: 0 }
    PauseAnimation { duration: pop.delay }
    NumberAnimation { target: pop.target; property: "scale"; from: 0.5; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
}
