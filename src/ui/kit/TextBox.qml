import QtQuick
import Vantry

// Text to type in. It lights up while it has the keyboard.
InputField {
    id: box

    implicitWidth: 700
    implicitHeight: Theme.tapSize
    padding: Theme.radius
    color: Theme.ink
    font { family: Theme.bodyFont; weight: Theme.bodyWeight; pixelSize: Theme.textBody }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border { color: box.editing ? Theme.gold : Theme.creamEdge; width: Theme.outline }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.creamDark }
            GradientStop { position: Math.min(0.3, 24 / (box.height + 1)); color: Theme.paper }
        }
    }
}
