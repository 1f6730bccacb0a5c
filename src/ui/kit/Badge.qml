import QtQuick
import Vantry

// A small tag that grows with its text: a count of new things, "BEST", "+50%".
Slab {
    id: badge

    property alias text: caption.text
    property alias key: caption.key
    readonly property alias label: caption

    implicitWidth: Math.max(height, caption.implicitWidth + height * 0.5)
    implicitHeight: 60
    radius: height / 2
    rim: 4
    lip: height * 0.06
    tone: "danger"

    Title {
        id: caption
        anchors { fill: parent; bottomMargin: badge.lip }
        size: Math.max(Theme.textTiny, Math.round(badge.height * 0.56))
        tone: badge.tone
    }
}
