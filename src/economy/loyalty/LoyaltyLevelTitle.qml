import QtQuick
import Vantry

// A level at the head of its column: its badge, its name, and a light under the player's own.
Item {
    width: 220
    height: 190

    PrivilegeUILable { m_ToDisplay: name; m_Icon: icon; m_HighLight: light }
    Image { id: light; anchors.fill: parent; scaling: "Stretch"; visible: false }
    Image { id: icon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 } width: 100; height: 100 }
    // A long name takes two lines, and a long word a smaller size.
    Title { id: name; anchors { bottom: parent.bottom; bottomMargin: 4; horizontalCenter: parent.horizontalCenter } width: 204; height: 76; size: Theme.textTiny; minimumSize: 20; wrap: true; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
}
