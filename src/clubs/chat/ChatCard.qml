import QtQuick
import Vantry

// A notice with a picture, a title, a body and, where it has one, a button: rewards, requests, the club's news.
Item {
    id: card

    property alias icon: picture.source
    property alias title: heading.text
    readonly property alias titleLabel: heading
    readonly property alias textLabel: body
    readonly property alias picture: picture
    readonly property alias head: head
    default property alias actions: buttons.data
    property bool showHead: false
    property bool hasPicture: true

    width: parent ? parent.width : 0
    height: Math.max(180, panel.height + (showHead ? 44 : 0) + Theme.spaceSmall)

    ChatHead { id: head; visible: card.showHead }
    Panel {
        id: panel
        x: card.showHead ? head.width + 16 : 40
        y: card.showHead ? 44 : 0
        width: card.width - x - 40
        height: Math.max(150, column.height + 2 * Theme.space)
        radius: Theme.radius
        rim: 10

        Image { id: picture; x: Theme.space; anchors.verticalCenter: parent.verticalCenter; width: 100; height: 100 }
        Column {
            id: column
            x: card.hasPicture ? 140 : Theme.space
            y: Theme.space
            width: panel.width - x - buttons.width - 2 * Theme.space
            spacing: 4

            Caption { id: heading; objectName: "cardTitle"; width: parent.width; size: Theme.textSmall; strong: true; plain: true; horizontalAlignment: Qt.AlignLeft; visible: text !== "" }
            Caption { id: body; objectName: "cardText"; width: parent.width; size: Theme.textTiny; plain: true; soft: true; horizontalAlignment: Qt.AlignLeft; visible: text !== "" }
        }
        Row {
            id: buttons
            anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
            spacing: Theme.spaceSmall
        }
    }
}
