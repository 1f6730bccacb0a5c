import QtQuick
import Vantry

// One message of the history, whole, over the list; a tap puts it away.
Tappable {
    id: detail

    anchors.fill: parent
    visible: false
    onClicked: visible = false

    Panel { anchors.fill: parent }
    Label { objectName: "TextTitle"; x: 36; y: 30; width: parent.width - 72; height: 70; size: Theme.textBody; weight: Font.Black; color: Theme.ink }
    Label { objectName: "TextMessage"; x: 36; y: 116; width: parent.width - 72; height: parent.height - 150; size: Theme.textSmall; wrap: true; color: Theme.ink; verticalAlignment: Text.AlignTop }
}
