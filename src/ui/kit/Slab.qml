import QtQuick
import Vantry

// The thick glossy block that buttons, badges and bars are made of.
Rectangle {
    id: slab

    property string tone: "go"
    // The height of the darker edge under the face.
    property real lip: Math.round(height * 0.1)
    property real rim: Theme.outline
    readonly property var shades: Theme.tones[tone]

    radius: Math.min(Theme.radius * 1.3, height * 0.34)
    color: shades.lip
    border { color: shades.edge; width: rim }

    Rectangle {
        x: slab.rim
        y: slab.rim
        width: slab.width - 2 * slab.rim
        height: slab.height - 2 * slab.rim - slab.lip
        radius: Math.max(0, slab.radius - slab.rim)
        gradient: Gradient {
            GradientStop { position: 0; color: slab.shades.light }
            GradientStop { position: 0.3; color: slab.shades.base }
            GradientStop { position: 0.85; color: slab.shades.dark }
            GradientStop { position: 1; color: slab.shades.base }
        }

        Rectangle {
            x: Math.min(parent.radius, parent.height / 2) * 0.3
            y: Math.min(7, parent.height * 0.07)
            width: parent.width - 2 * x
            height: parent.height * 0.44
            radius: parent.radius * 0.8
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.gloss }
                GradientStop { position: 1; color: Theme.glossFaint }
            }
        }
    }
}
