import QtQuick
import Vantry

// Covers the screen and takes its touches while the game waits. It leaves `free` uncovered and untouched: the close
// button of the popup that waits, so that a finger can always leave the wait. Once that popup is gone the player has
// left the wait, and the veil hides until its request ends, so that the screen under it can be played meanwhile.
PointerArea {
    id: veil

    property alias key: caption.key
    property Item free: null
    // The popup that waits, if the veil went up over one; it reads null once the popup is destroyed.
    property Item over: null
    property bool overPopup: false
    readonly property bool abandoned: overPopup && !over

    visible: !abandoned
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

    // The scrim, drawn around a round hole. Its pieces overlap, so they are drawn opaque into one layer that has the
    // scrim's opacity.
    Item {
        readonly property color solid: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, 1)
        readonly property real ring: veil.hole.width / 4

        anchors.fill: parent
        opacity: 0.8 * Theme.scrim.a
        layer.enabled: veil.hole.width > 0

        Rectangle { color: parent.solid; width: parent.width; height: veil.hole.y }
        Rectangle { color: parent.solid; y: veil.hole.y + veil.hole.height; width: parent.width; height: parent.height - y }
        Rectangle { color: parent.solid; y: veil.hole.y; width: veil.hole.x; height: veil.hole.height }
        Rectangle {
            color: parent.solid
            x: veil.hole.x + veil.hole.width
            y: veil.hole.y
            width: parent.width - x
            height: veil.hole.height
        }
        Rectangle {
            visible: veil.hole.width > 0
            x: veil.hole.x - parent.ring
            y: veil.hole.y + (veil.hole.height - veil.hole.width) / 2 - parent.ring
            width: veil.hole.width + 2 * parent.ring
            height: width
            radius: width / 2
            color: "transparent"
            border { width: parent.ring; color: parent.solid }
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
