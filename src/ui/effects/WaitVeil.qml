import QtQuick
import Vantry

// Covers the screen and takes its touches while the game waits. It leaves `free` uncovered and untouched: the close
// button of the popup that waits, so that a finger can always leave the wait.
PointerArea {
    id: veil

    property alias key: caption.key
    property Item free: null
    // Where `free` lies on the veil, with a little room around it; empty while there is none.
    readonly property rect hole: free && free.visible && free.width > 0
        ? veil.mapFromItem(free, -Theme.spaceSmall, -Theme.spaceSmall, free.width + 2 * Theme.spaceSmall, free.height + 2 * Theme.spaceSmall)
        : Qt.rect(0, 0, 0, 0)

    anchors.fill: parent
    containmentMask: QtObject {
        function contains(point: point): bool {
            const inHole = point.x >= veil.hole.x && point.x < veil.hole.x + veil.hole.width
                && point.y >= veil.hole.y && point.y < veil.hole.y + veil.hole.height
            return point.x >= 0 && point.y >= 0 && point.x < veil.width && point.y < veil.height && !inHole
        }
    }

    // The scrim, drawn around the hole.
    Item {
        anchors.fill: parent
        opacity: 0.8

        Rectangle { color: Theme.scrim; width: parent.width; height: veil.hole.y }
        Rectangle { color: Theme.scrim; y: veil.hole.y + veil.hole.height; width: parent.width; height: parent.height - y }
        Rectangle { color: Theme.scrim; y: veil.hole.y; width: veil.hole.x; height: veil.hole.height }
        Rectangle {
            color: Theme.scrim
            x: veil.hole.x + veil.hole.width
            y: veil.hole.y
            width: parent.width - x
            height: veil.hole.height
        }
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
