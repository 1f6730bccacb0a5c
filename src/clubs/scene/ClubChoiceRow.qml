import QtQuick
import Vantry

// A setting of the create form: its name, and its value between two arrows.
Item {
    id: row

    property alias key: name.key
    property ClubChoice choice

    height: Theme.tapSize

    Caption { id: name; width: parent.width * 0.42; height: parent.height; strong: true; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft }
    IconButton { id: previous; objectName: "previous"; x: parent.width * 0.44; width: 100; icon: "icons/arrow_left"; onClicked: row.choice.previous() }
    Well {
        anchors { left: previous.right; right: next.left; margins: Theme.spaceSmall }
        height: parent.height

        Caption { objectName: "choice"; anchors.fill: parent; text: row.choice ? row.choice.text : ""; strong: true; size: Theme.textSmall }
    }
    IconButton { id: next; objectName: "next"; anchors.right: parent.right; width: 100; icon: "icons/arrow_right"; onClicked: row.choice.next() }
}
