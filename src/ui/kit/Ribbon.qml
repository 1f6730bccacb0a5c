import QtQuick
import Vantry

// An arched banner for a heading. Its tails lie within its width, and hang a little below its height.
Item {
    id: ribbon

    property string tone: "pink"
    property alias text: heading.text
    property alias key: heading.key
    readonly property alias label: heading

    implicitWidth: 860
    implicitHeight: 140

    Image {
        y: -ribbon.height * 0.04
        width: ribbon.width
        height: ribbon.height * 1.4
        scaling: "Stretch"
        source: "kit/ribbon_" + ribbon.tone
    }
    Title {
        id: heading
        anchors { centerIn: parent; verticalCenterOffset: -ribbon.height * 0.05 }
        width: ribbon.width * 0.72
        height: ribbon.height * 0.76
        size: Math.round(ribbon.height * 0.48)
        tone: ribbon.tone
    }
}
