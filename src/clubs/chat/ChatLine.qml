import QtQuick
import Vantry

// A member's line: a bubble beside the sender's picture, on the right for the player's own.
Item {
    id: line

    property bool mine: false
    default property alias extra: bubble.data
    readonly property alias head: head
    readonly property alias textLabel: words

    objectName: mine ? "ownLine" : "line"
    width: parent ? parent.width : 0
    height: Math.max(140, bubble.y + bubble.height + 8)

    ChatHead {
        id: head
        x: line.mine ? line.width - width : 0
        nameShown: !line.mine
    }
    Rectangle {
        id: bubble
        x: line.mine ? line.width - head.width - width - 16 : head.width + 16
        y: line.mine ? 12 : 44
        width: Math.min(line.width - head.width - 60, words.implicitWidth + 2 * Theme.space)
        height: words.implicitHeight + 2 * Theme.spaceSmall + 6
        radius: Theme.radius
        color: line.mine ? Theme.tones.go.base : Theme.paper
        border { color: line.mine ? Theme.tones.go.dark : Theme.creamEdge; width: 3 }

        Caption {
            id: words
            objectName: "lineText"
            x: Theme.space
            y: Theme.spaceSmall
            width: line.width - head.width - 60 - 2 * Theme.space
            size: Theme.textSmall
            plain: true
            light: line.mine
            horizontalAlignment: Qt.AlignLeft
        }
    }
}
