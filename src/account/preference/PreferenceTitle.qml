import QtQuick
import Vantry

// A question's text, beside the mark that turns to a tick once it holds an answer.
Item {
    readonly property alias label: caption
    readonly property alias mark: picture

    width: parent.width
    height: Math.max(76, caption.height)

    Image { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; source: "icons/edit"; color: Theme.violet }
    Caption { id: caption; objectName: "question"; x: 80; width: parent.width - 80; height: 76; strong: true; horizontalAlignment: Qt.AlignLeft }
}
