import QtQuick
import Vantry

// One tip of the loyalty popup's tutorial.
Bubble {
    id: tip

    property alias key: words.key

    anchors.horizontalCenter: parent.horizontalCenter
    width: 860
    height: 200
    visible: false

    Caption { id: words; anchors { fill: parent; margins: Theme.space } size: Theme.textSmall; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
}
