import QtQuick
import Vantry

// A popup's panel, with a ribbon title and a close button. Its children go into the area below the ribbon, and
// without a height of its own it fits the first of them, such as a Column.
Item {
    id: frame

    default property alias contents: area.data
    property alias title: ribbon.text
    property alias titleKey: ribbon.key
    property alias tone: ribbon.tone
    property alias dark: panel.dark
    property bool closable: true
    property real padding: 64
    // Room to keep below the panel for what hangs from it, such as a button.
    property real reserveBelow: 0
    readonly property alias titleLabel: ribbon.label
    readonly property alias closeButton: close
    readonly property alias content: area

    signal closeClicked()

    anchors.centerIn: parent
    // A tall panel shrinks on a short screen, keeping its ribbon and what hangs below it clear of the edges.
    scale: parent ? Math.min(1, (parent.height - 2 * (ribbon.height * 0.52 + Theme.spaceLarge) - reserveBelow) / height) : 1
    implicitWidth: 980
    implicitHeight: area.y + (area.children.length ? area.children[0].implicitHeight : 0) + padding

    // Touches on the panel must not reach a scrim that closes the popup.
    PointerArea { anchors.fill: parent }
    Panel {
        id: panel
        anchors.fill: parent
    }
    Item {
        id: area
        x: frame.padding
        y: 130
        width: frame.width - 2 * frame.padding
        height: frame.height - y - frame.padding
    }
    Ribbon {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height * 0.52
        width: frame.width - (frame.closable ? 150 : 40)
    }
    IconButton {
        id: close
        objectName: "close"
        x: frame.width - width * 0.68
        y: -height * 0.3
        visible: frame.closable
        tone: "danger"
        icon: "icons/close"
        onClicked: frame.closeClicked()
    }
}
