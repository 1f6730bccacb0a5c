import QtQuick
import Vantry

// The Missions button of the lobby's foot row, with its lock while missions are closed.
Item {
    id: root

    width: round.width
    height: round.height

    MissionLobbyButton { id: button; m_Lock: lock; m_LockLevel: lock.label; m_TipParent: tip; m_TipText: tipText }

    FootButton {
        id: round
        objectName: "missions"
        icon: "icons/missions"
        key: "missions"
        onClicked: button.open()
    }
    Badge {
        id: lock
        anchors { right: parent.right; top: parent.top; rightMargin: 4; topMargin: -6 }
        height: 56
        tone: "grey"
        visible: false

        Image { anchors.right: parent.left; anchors.rightMargin: -12; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: "icons/lock" }
    }
    Item {
        id: tip
        objectName: "missionTip"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 12 }
        width: 560
        height: 130
        visible: false

        Bubble { anchors.fill: parent; tailX: width / 2 }
        Caption { id: tipText; objectName: "missionTipText"; anchors { fill: parent; margins: Theme.space } }
    }
}
