import QtQuick
import Vantry

// The called balls in a glass tube, the newest on a lit stand at its left end. Wire `view` to the room.
Item {
    id: strip

    property string ballTemplate: "StripBingoBall"
    readonly property alias view: balls
    readonly property bool isEmpty: panel.children.length === 0
    // The middle of the newest ball, from the left.
    readonly property real head: 130

    implicitWidth: 1085
    implicitHeight: 240

    ObjectPool { m_Templates: [strip.ballTemplate]; m_AmountToBuffer: [7] }
    MultiplayerBallsView {
        id: balls
        m_BallTemplateName: strip.ballTemplate
        m_BallsPanel: panel
        m_AnimationTime: 0.45
        m_Points: [0, 1, 2, 3, 4, 5, 6].map(slot => Qt.vector2d(strip.head - strip.implicitWidth / 2 + (slot ? 60 + slot * 160 : 0), 0))
    }
    // The tube and the stand stay still while the balls roll in front of them.
    Baked {
        // The stand reaches a little above and below the strip.
        anchors { fill: parent; topMargin: -10; bottomMargin: -10 }

        Well {
            anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; leftMargin: strip.head }
            height: 176
            radius: height / 2
            dark: true
        }
        Well {
            x: strip.head - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 256
            height: width
            radius: width / 2
            dark: true
        }
    }
    Glow { x: strip.head - width / 2; anchors.verticalCenter: parent.verticalCenter; width: 380; opacity: 0.7 }
    Item {
        id: panel
        objectName: "balls"
        anchors.fill: parent
    }
}
