import QtQuick
import Vantry

// The track of a bar or a slider, filled from the left.
Rectangle {
    id: groove

    property real fraction: 0
    property alias tone: filling.tone

    radius: height / 2
    border { color: Theme.night; width: 4 }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 1; color: Theme.tones.violet.lip }
    }

    Slab {
        id: filling
        x: groove.border.width
        y: x
        width: height + (groove.width - 2 * x - height) * groove.fraction
        height: groove.height - 2 * y
        visible: groove.fraction > 0
        radius: height / 2
        rim: 0
    }
}
