import QtQuick
import Vantry

// One goal on an event's bar: its target above, its mark on the bar, and what it pays below.
Item {
    id: goal
    objectName: "eventGoal"

    readonly property bool reached: mark.source === "icons/check"

    width: 240
    height: 330

    UIClubEventNode {
        id: behaviour
        m_Mark: mark
        m_FinishedSprite: "icons/check"
        m_RewardCoins: coins
        m_RewardLeaguePoints: points
        m_Target: target
    }
    Caption { id: target; objectName: "goalTarget"; width: parent.width; height: 100; strong: true; size: Theme.textTiny }
    Slab {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        y: 108
        width: 96
        height: 96
        radius: 48
        tone: goal.reached ? "go" : "plain"

        Image { id: mark; objectName: "goalMark"; anchors.centerIn: parent; width: 62; height: 62; source: "icons/star"; color: goal.reached ? "white" : Theme.inkSoft }
    }
    Caption { id: coins; objectName: "goalCoins"; y: 214; width: parent.width; height: 54; strong: true; size: Theme.textTiny; wrap: false }
    Caption { id: points; objectName: "goalPoints"; y: 268; width: parent.width; height: 54; strong: true; size: Theme.textTiny; wrap: false }
}
