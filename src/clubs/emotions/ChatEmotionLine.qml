import QtQuick
import Vantry

// A member's emotion: beside the sender's picture, on the right for the player's own.
Item {
    id: line

    property bool mine: false
    readonly property alias head: head
    readonly property alias emotionParent: holder

    objectName: mine ? "ownEmotionLine" : "emotionLine"
    width: parent ? parent.width : 0
    height: Math.max(140, holder.y + holder.height + 8)

    ChatHead {
        id: head
        x: line.mine ? line.width - width : 0
        nameShown: !line.mine
    }
    Item {
        id: holder
        objectName: "emotionHolder"
        x: line.mine ? line.width - head.width - width - 16 : head.width + 16
        y: line.mine ? 0 : 40
        width: 160
        height: 160
    }
}
