import QtQuick
import Vantry

// A hollow in a cream panel, or with `dark` a pane of smoked glass on a backdrop.
Rectangle {
    id: well

    property bool dark: false

    radius: Math.min(Theme.radius, height / 2)
    border { color: dark ? Theme.glassEdge : Theme.creamEdge; width: 3 }
    gradient: Gradient {
        GradientStop { position: 0; color: well.dark ? Theme.scrim : Theme.creamEdge }
        GradientStop { position: Math.min(0.3, 16 / (well.height + 1)); color: well.dark ? Theme.glass : Theme.creamDark }
    }
}
