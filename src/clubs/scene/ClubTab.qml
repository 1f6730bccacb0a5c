import QtQuick
import Vantry

// A tab of the club screen; the chosen one is gold and does not answer taps.
Tappable {
    id: tab

    property alias key: caption.key
    property alias icon: picture.source

    width: 460
    height: Theme.tapSize + 10

    Slab { id: slab; anchors.fill: parent; tone: tab.interactable ? "violet" : "gold" }
    Image { id: picture; x: Theme.space; anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -slab.lip / 2 } width: 70; height: 70 }
    Title {
        id: caption
        anchors { fill: parent; leftMargin: 110; rightMargin: Theme.space; bottomMargin: slab.lip }
        size: Theme.textBody
        tone: slab.tone
    }
}
