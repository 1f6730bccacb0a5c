import QtQuick
import Vantry

// The pig of the header: how full it is, and once full, how long it is on offer. A tap opens it.
Tappable {
    id: button

    readonly property alias light: light

    objectName: "pig"
    width: 150
    height: 130

    UIPigBankButton { m_Water: glass.water; m_Timer: countdown.label; m_PigHigh: glass.travel }
    PigButtonAnimationController { id: light }
    Animator {
        id: animator
        initial: "Idle"
        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "PigButton"
            next: "Idle"
            SequentialAnimation {
                NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 250 }
                NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 650 }
            }
        }
    }

    Glow { id: glow; anchors.centerIn: glass; width: glass.width * 1.8; opacity: 0 }
    PigGlass { id: glass; anchors.horizontalCenter: parent.horizontalCenter; width: 124 }
    Badge {
        id: countdown
        objectName: "pig_countdown"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 40
        tone: "pink"
        visible: false
    }
}
