import QtQuick
import Vantry

// The Missions button of the lobby's foot row.
Item {
    id: root

    width: 170
    height: 176

    MissionLobbyButton { id: button; m_Lock: lock; m_LockLevel: lock.label; m_TipParent: tip; m_TipText: tipText }

    IconButton {
        id: round
        objectName: "missions"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 130
        icon: "icons/missions"
        tone: "violet"
        onClicked: button.open()
    }
    Title {
        anchors { horizontalCenter: parent.horizontalCenter; top: round.bottom; topMargin: -6 }
        width: parent.width
        height: 46
        size: Theme.textTiny
        key: "missions"
    }
    Badge {
        id: lock
        anchors { right: round.right; top: round.top; margins: -8 }
        tone: "grey"
        visible: false

        Image { anchors.right: parent.left; anchors.rightMargin: -12; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: "icons/lock" }
    }
    Item {
        id: tip
        objectName: "missionTip"
        anchors { right: parent.right; bottom: round.top; bottomMargin: 12 }
        width: 560
        height: 130
        visible: false

        Bubble { anchors.fill: parent; tailX: width - root.width / 2 }
        Caption { id: tipText; objectName: "missionTipText"; anchors { fill: parent; margins: Theme.space } }
    }
}
