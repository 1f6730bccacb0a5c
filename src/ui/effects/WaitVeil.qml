import QtQuick
import Vantry

// Covers the screen and takes its touches while the game waits.
PointerArea {
    property alias key: caption.key

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: 0.8
    }
    Glow {
        anchors.centerIn: spinner
        width: 760
        color: Theme.tones.violet.base
    }
    Spinner {
        id: spinner
        anchors.centerIn: parent
        width: 300
    }
    Title {
        id: caption
        anchors { horizontalCenter: parent.horizontalCenter; top: spinner.bottom; topMargin: Theme.spaceLarge }
        width: parent.width - 2 * Theme.spaceLarge
        size: Theme.textLarge
    }
}
