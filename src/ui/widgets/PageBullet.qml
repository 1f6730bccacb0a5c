import QtQuick
import Vantry

// One bullet of a ScrollSnapPagination.
Toggle {
    id: bullet

    implicitWidth: checked ? 64 : 28
    implicitHeight: 28
    enabled: false

    Behavior on implicitWidth { NumberAnimation { duration: Theme.quick } }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bullet.checked ? Theme.gold : Theme.lightSoft
        border { color: bullet.checked ? Theme.tones.gold.edge : Theme.violetDark; width: 3 }
    }
}
