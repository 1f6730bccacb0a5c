import QtQuick
import Vantry

// A privilege and what it gives: its name on the left, the value on the right.
Plate {
    width: 800
    height: 86

    Caption { objectName: "name"; x: 28; anchors.verticalCenter: parent.verticalCenter; width: parent.width * 0.62; height: 56; size: Theme.textSmall; wrap: false; horizontalAlignment: Text.AlignLeft }
    Title { objectName: "value"; anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } width: parent.width * 0.32; height: 60; size: Theme.textBody; golden: true; horizontalAlignment: Text.AlignRight }
}
