import QtQuick
import Vantry

// On or off, with a knob that slides.
KitToggle {
    id: toggle

    property real slide: checked ? 1 : 0

    implicitWidth: 180
    implicitHeight: 92

    Behavior on slide { NumberAnimation { duration: Theme.quick } }

    Groove {
        anchors { fill: parent; topMargin: 8; bottomMargin: 8 }
        fraction: toggle.slide
    }
    Slab {
        x: toggle.slide * (toggle.width - width)
        width: toggle.height
        height: width
        radius: width / 2
        tone: "plain"
    }
}
