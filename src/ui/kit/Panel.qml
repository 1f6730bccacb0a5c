import QtQuick
import Vantry

// A cream board with a gold rim, or a violet one with `dark`.
Item {
    id: panel

    property bool dark: false
    property real radius: Theme.radiusLarge
    property real rim: 20

    Rectangle {
        y: panel.height - height + panel.rim
        width: panel.width
        height: Math.min(panel.height, 2 * panel.radius + panel.rim)
        radius: panel.radius
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        border { color: Theme.tones.gold.edge; width: Theme.outline }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 0.12; color: Theme.gold }
            GradientStop { position: 0.4; color: Theme.tones.gold.dark }
            GradientStop { position: 0.6; color: Theme.tones.gold.light }
            GradientStop { position: 0.8; color: Theme.gold }
            GradientStop { position: 1; color: Theme.tones.orange.dark }
        }
    }
    Rectangle {
        anchors { fill: parent; margins: panel.rim; bottomMargin: panel.rim * 1.3 }
        radius: panel.radius - panel.rim
        border { color: panel.dark ? Theme.night : Theme.tones.gold.lip; width: 4 }
        gradient: Gradient {
            GradientStop { position: 0; color: panel.dark ? Theme.night : Theme.creamEdge }
            GradientStop { position: Math.min(0.2, 22 / (panel.height + 1)); color: panel.dark ? Theme.violet : Theme.paper }
            GradientStop { position: 0.6; color: panel.dark ? Theme.violetDark : Theme.cream }
            GradientStop { position: 1; color: panel.dark ? Theme.night : Theme.tones.plain.dark }
        }
    }
}
