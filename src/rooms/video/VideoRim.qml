import QtQuick
import Vantry

// A gold frame over a video, whose square corners it hides if they lie half its thickness inside it.
Rectangle {
    id: rim

    property real thickness: 26

    radius: thickness * 1.6
    color: "transparent"
    border { color: Theme.gold; width: thickness }

    component Edge: Rectangle {
        anchors.fill: parent
        radius: rim.radius - anchors.margins
        color: "transparent"
        border { color: Theme.tones.gold.edge; width: Math.min(Theme.outline, rim.thickness / 5) }
    }
    Edge {}
    Edge { anchors.margins: rim.thickness - border.width }
}
