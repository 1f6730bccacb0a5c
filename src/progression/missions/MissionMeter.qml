import QtQuick
import Vantry

// The mission bar of a player's bar: the current mission filling up, and the way to the day's missions.
Tappable {
    id: meter

    objectName: "missionBar"
    width: 300
    height: 80
    onClicked: bar.OnClickOpenPopup()

    MissionBar {
        id: bar
        m_ProgressLabel: gauge.label
        m_Fill: gauge.gauge
        m_Lock: lock
        m_LockText: tipText
        m_TipParent: tip
        m_FinishFlag: flag
        m_Blink: blink
        m_MovingLight: light
        m_Finger: finger
        m_BookIcon: book
        m_TournamentIcon: race
    }
    Animator {
        id: blink
        initial: "Idle"

        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "mission_light"
            SequentialAnimation {
                loops: Animation.Infinite
                NumberAnimation { target: glow; property: "opacity"; from: 0; to: 0.9; duration: 450 }
                NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 450 }
            }
        }
        AnimatorState {
            name: "mission_no_light"
            next: "Idle"
            NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 150 }
        }
    }

    Glow { id: glow; anchors.centerIn: gauge; width: gauge.width * 1.3; opacity: 0; color: Theme.gold }
    ProgressBar {
        id: gauge
        objectName: "missionProgress"
        anchors { left: parent.left; leftMargin: 56; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 52
        baked: true
        tone: "gold"
    }
    Shine { id: light; anchors.fill: gauge; visible: false }
    Image {
        id: book
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 92
        source: "icons/missions"
    }
    Image {
        id: race
        objectName: "missionRace"
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 92
        source: "icons/trophy"
        visible: false
    }
    Image {
        id: flag
        anchors { right: gauge.right; rightMargin: 8; verticalCenter: gauge.verticalCenter }
        width: 48
        height: 48
        source: "icons/check"
        visible: false
    }
    Image {
        id: lock
        anchors { right: gauge.right; rightMargin: 8; verticalCenter: gauge.verticalCenter }
        width: 46
        height: 46
        source: "icons/lock"
        visible: false
    }
    Image {
        id: finger
        objectName: "missionFinger"
        anchors { horizontalCenter: gauge.horizontalCenter; top: gauge.bottom; topMargin: -6 }
        width: 80
        height: 80
        source: "icons/hand"
        visible: false
        transform: Bob { target: finger; travel: 10 }
    }
    Item {
        id: tip
        objectName: "missionTip"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 12 }
        width: 520
        height: 120
        visible: false

        Bubble { anchors.fill: parent; pointsUp: true }
        Caption {
            id: tipText
            objectName: "missionTipText"
            anchors { fill: parent; margins: Theme.space }
        }
    }
}
