import QtQuick
import Vantry

// One of a row of tabs; give them all the same `group`.
KitToggle {
    id: tab

    property alias text: caption.text
    property alias key: caption.key
    readonly property alias label: caption

    implicitWidth: 280
    implicitHeight: Theme.tapSize

    Slab {
        id: slab
        anchors.fill: parent
        tone: tab.checked ? "gold" : "violet"
    }
    Title {
        id: caption
        anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space; bottomMargin: slab.lip }
        size: Theme.textBody
        tone: slab.tone
        color: tab.checked ? Theme.light : Theme.lightSoft
    }
}
