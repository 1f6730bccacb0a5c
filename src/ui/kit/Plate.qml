import QtQuick
import Vantry

// A raised card for a row of a list, an offer or a cell. `highlighted` makes it the player's own, or the chosen one.
Rectangle {
    id: plate

    property bool highlighted: false
    property bool dark: false
    readonly property var shades: Theme.tones[highlighted ? "gold" : dark ? "violet" : "plain"]

    radius: Math.min(Theme.radius, height * 0.22)
    color: shades.lip

    Rectangle {
        anchors { fill: parent; margins: 3; bottomMargin: Math.min(11, plate.height * 0.07) }
        radius: plate.radius - 3
        gradient: Gradient {
            GradientStop { position: 0; color: plate.dark && !plate.highlighted ? plate.shades.base : plate.shades.light }
            GradientStop { position: 1; color: plate.dark && !plate.highlighted ? plate.shades.dark : plate.shades.base }
        }
    }
}
