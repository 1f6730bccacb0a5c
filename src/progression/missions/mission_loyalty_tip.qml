import QtQuick
import Vantry

// Shown on the easy chest to a player whom loyalty does not grant it yet.
Item {
    id: tip

    // Above the chest's button, which it is placed on.
    x: parent ? (parent.width - width) / 2 : 0
    y: -height - 10
    width: 460
    height: 150

    Bubble { anchors.fill: parent }
    Caption { anchors.fill: parent; anchors.margins: Theme.space; size: Theme.textTiny; key: "mission_easy_tip" }
    SequentialAnimation on opacity {
        PauseAnimation { duration: 3000 }
        NumberAnimation { to: 0; duration: 300 }
    }
}
