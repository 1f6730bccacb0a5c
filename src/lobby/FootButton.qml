import QtQuick
import Vantry

// A round button of the lobby's foot row: a picture, a label under it and a badge of things waiting.
Tappable {
    id: button

    property alias icon: picture.source
    property alias key: caption.key
    property alias badge: count.text
    readonly property alias badgeItem: count

    width: 170
    height: 200

    Slab {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 150
        radius: width / 2
        tone: "violet"

        Image { id: picture; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; width: 100; height: 100 }
    }
    Title { id: caption; anchors { horizontalCenter: parent.horizontalCenter; top: disc.bottom; topMargin: -14 } width: parent.width + Theme.spaceSmall; height: 56; size: 36 }
    Badge { id: count; anchors { right: disc.right; top: disc.top; margins: -6 } height: 56; visible: text !== "" }
}
