import QtQuick
import Vantry

// The search for players. The room shows their seats at `seatsY`.
Item {
    id: waiting

    readonly property alias view: behaviour
    readonly property real seatsY: height * 0.55

    objectName: "waiting"
    anchors.fill: parent

    BlackoutWaitView { id: behaviour; m_WaitTimerImage: ring; m_WaitText: waited }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: waiting.height * 0.11; width: 1000; key: "blackout_finding" }
    Rays { anchors.centerIn: dial }
    Well {
        id: dial
        anchors.horizontalCenter: parent.horizontalCenter
        y: waiting.height * 0.37 - height / 2
        width: 540
        height: width
        radius: width / 2
        dark: true

        Image { id: ring; anchors { fill: parent; margins: -10 } source: "kit/ring"; fill: "Clockwise"; fillAmount: 0; color: Theme.gold }
        Image { id: machine; anchors.centerIn: parent; width: 380; height: width; source: "icons/ball_machine"; transform: Bob { target: machine } }
        Badge {
            id: timer
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            width: 280
            height: 104
            tone: "violet"

            Title { id: waited; objectName: "waited"; anchors { fill: parent; bottomMargin: 6 } size: Theme.textLarge; text: "00:00" }
        }
    }
    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: waiting.seatsY + 380
        width: 980
        height: 240
        dark: true

        Image { x: 30; anchors.verticalCenter: parent.verticalCenter; width: 170; height: width; source: "icons/card" }
        Caption { anchors { fill: parent; margins: 24; leftMargin: 220 } light: true; key: "blackout_fair" }
    }
}
