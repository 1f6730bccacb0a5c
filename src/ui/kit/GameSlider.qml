import QtQuick
import Vantry

// A slider with a gold knob.
Slider {
    id: slider

    property string tone: "go"

    implicitWidth: 600
    implicitHeight: Theme.tapSize

    Groove {
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width
        height: 44
        fraction: slider.fraction
        tone: slider.interactable ? slider.tone : "grey"
    }
    Slab {
        anchors.verticalCenter: parent.verticalCenter
        x: slider.fraction * (slider.width - width)
        width: 84
        height: width
        radius: width / 2
        scale: slider.pressed ? 1.15 : 1
        tone: slider.interactable ? "gold" : "grey"

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
}
