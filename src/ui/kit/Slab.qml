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

    SlabFace {
        anchors.fill: parent
        rim: slab.rim
        lip: slab.lip
        radius: slab.radius
        light: slab.shades.light
        base: slab.shades.base
        dark: slab.shades.dark
        gloss: Theme.gloss
        glossFaint: Theme.glossFaint
    }
}
