import QtQuick
import Vantry

// A privilege's name on the left of the table, and the bubble that explains it.
Item {
    width: 250
    height: 110

    PrivilegeUILable { m_ToDisplay: name; m_Details: bubble; m_DetailsText: explanation; m_InfoToggle: info }
    // Three lines, for the longest names.
    Caption { id: name; x: 6; anchors.verticalCenter: parent.verticalCenter; width: 174; height: 108; size: Theme.textTiny; strong: true }
    KitToggle {
        id: info
        objectName: "info"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 70
        height: 70

        Image { anchors.fill: parent; source: "icons/info"; color: Theme.tones.blue.base }
    }
    Bubble {
        id: bubble
        objectName: "bubble"
        x: parent.width - 10
        anchors.verticalCenter: parent.verticalCenter
        z: 10
        width: 100
        height: 80
        visible: false

        Caption { id: explanation; anchors { fill: parent; margins: 14 } size: Theme.textTiny; opacity: 0 }
    }
}
