import QtQuick
import Vantry

// Dims what lies behind a popup, and takes its touches.
Button {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
}
