import QtQuick
import Vantry

// A control's `transform`: it gives under the finger and springs back. The control's own `scale` stays free.
Scale {
    id: squash

    required property PointerArea target
    property real depth: target.pressed ? 1 : 0

    origin { x: target.width / 2; y: target.height * 0.7 }
    xScale: 1 - 0.03 * depth
    yScale: 1 - 0.1 * depth

    Behavior on depth {
        id: motion
        NumberAnimation {
            duration: motion.targetValue > 0 ? 50 : Theme.smooth
            easing { type: motion.targetValue > 0 ? Easing.OutQuad : Easing.OutBack; overshoot: 5 }
        }
    }
}
