import QtQuick
import Vantry

// A gleam that crosses its area now and then. It fades before the ends, so round corners need no clipping.
Item {
    id: shine

    property int pause: 2200
    property real sweep: 0

    SequentialAnimation on sweep {
        loops: Animation.Infinite
        running: shine.visible

        NumberAnimation { from: 0; to: 1; duration: 700; easing.type: Easing.InOutSine }
        PauseAnimation { duration: shine.pause }
    }

    Image {
        x: shine.sweep * (shine.width - width)
        width: Math.min(shine.width, shine.height * 1.3)
        height: shine.height
        opacity: 0.8 * Math.sin(shine.sweep * Math.PI)
        scaling: "Stretch"
        source: "fx/shine"
    }
}
