import QtQuick
import Vantry

// A control's `containmentMask`: never too small for a finger, and wider while held, when the control is squashed.
Item {
    required property PointerArea target
    readonly property real slack: target.pressed ? 1.25 : 1

    x: (target.width - width) / 2
    y: (target.height - height) / 2
    width: Math.max(target.width, Theme.tapSize) * slack
    height: Math.max(target.height, Theme.tapSize) * slack
}
