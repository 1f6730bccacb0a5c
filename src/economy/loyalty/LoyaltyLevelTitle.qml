import QtQuick
import Vantry

// A level at the head of its column: its badge, its name, and a light under the player's own.
Item {
    width: 190
    height: 190

    PrivilegeUILable { m_ToDisplay: name; m_Icon: icon; m_HighLight: light }
    Image { id: light; anchors.fill: parent; scaling: Image.Stretch; visible: false }
    Image { id: icon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } width: 110; height: 110 }
    Title { id: name; anchors { bottom: parent.bottom; bottomMargin: 12; horizontalCenter: parent.horizontalCenter } width: 176; height: 50; size: Theme.textTiny }
}
