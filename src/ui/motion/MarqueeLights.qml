import QtQuick
import Vantry

// Lights that chase round the ellipse that fills it.
Item {
    id: ring

    property int count: 18
    property real lightSize: 36

    component Light: Image {
        required property int index
        readonly property real angle: index / ring.count * 2 * Math.PI

        x: (ring.width * (1 + Math.sin(angle)) - width) / 2
        y: (ring.height * (1 - Math.cos(angle)) - height) / 2
        width: ring.lightSize
        height: width
    }

    DrawMarquee {}
    Repeater {
        model: ring.count

        Light { source: "kit/stud" }
    }
    Repeater {
        model: ring.count

        Light { objectName: "Light (" + index + ")"; opacity: 0; source: "fx/star" }
    }
}
