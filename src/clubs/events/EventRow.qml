import QtQuick
import Vantry

// One event: its title, its countdown and its share done; opened, its goals on their bar and the way into its game.
Item {
    id: row
    objectName: "eventRow"

    readonly property alias event: behaviour

    width: parent ? parent.width : 852
    height: 280
    clip: true
    visible: false

    UIClubEvent {
        id: behaviour
        m_GameBtn: play
        m_GameImage: game
        m_InfoBtn: open
        m_EndTime: ends
        m_Description: title
        m_ProcessBar: goalsGauge
        m_OverviewProcessBar: overviewGauge
        m_OverviewProcess: overview
        m_OverviewReward: reward
        m_Detail: detail
    }
    Plate { anchors { fill: parent; bottomMargin: 4 } }

    Tappable {
        id: open
        objectName: "eventOpen"
        width: parent.width
        height: 280

        Image { x: Theme.space; y: 30; width: 130; height: 130; source: "icons/calendar" }
        Caption { id: title; objectName: "eventTitle"; x: 175; y: 18; width: parent.width - x - 110; height: 112; strong: true; size: Theme.textBody; horizontalAlignment: Qt.AlignLeft }
        Row {
            x: 175
            y: 134
            height: 56
            spacing: Theme.spaceSmall

            Image { width: 50; height: 50; anchors.verticalCenter: parent.verticalCenter; source: "icons/clock"; color: Theme.inkSoft }
            Caption { id: ends; objectName: "eventEnds"; width: 520; height: 56; soft: true; strong: true; size: Theme.textSmall; wrap: false; horizontalAlignment: Qt.AlignLeft }
        }
        Item {
            id: overview
            objectName: "eventOverview"
            x: 175
            y: 200
            width: parent.width - x - 150
            height: 50

            ProgressBar {
                id: overviewBar
                anchors.fill: parent
                tone: "gold"
                text: Math.round(overviewGauge.fillAmount * 100) + "%"
                Image { id: overviewGauge; anchors.fill: parent; fillAmount: 0; onFillAmountChanged: overviewBar.value = fillAmount }
            }
        }
        Item {
            id: reward
            anchors { right: parent.right; rightMargin: Theme.space } y: 160
            width: 100
            height: 100

            Image { anchors.fill: parent; source: "icons/chest" }
        }
        Image {
            anchors { right: parent.right; rightMargin: Theme.space + 15 } y: 36
            width: 70
            height: 70
            source: detail.visible ? "icons/arrow_up" : "icons/arrow_down"
            color: Theme.inkSoft
        }
    }

    Item {
        id: detail
        objectName: "eventDetail"
        y: 270
        width: parent.width
        height: 500

        Item {
            id: track
            x: 100
            y: 10
            width: parent.width - 200
            height: 330

            ProgressBar {
                id: goalsBar
                y: 132
                width: parent.width
                height: 40
                tone: "go"
                Image { id: goalsGauge; objectName: "eventGoalsBar"; anchors.fill: parent; fillAmount: 0; onFillAmountChanged: goalsBar.value = fillAmount }
            }
            Repeater {
                model: 3
                EventGoal { width: 190; x: goalsBar.width * (index + 1) / 3 - width / 2 }
            }
        }
        // Placed by hand, not by a row: the guide lifts the button out while it points at it.
        Item {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.space }
            width: 130 + Theme.space + 420
            height: 130

            Slab {
                width: 130
                height: 130
                radius: Theme.radius
                tone: "violet"

                Image { id: game; objectName: "eventGame"; anchors { fill: parent; margins: 10 } source: "icons/ball_machine" }
            }
            GameButton { id: play; objectName: "eventPlay"; x: 130 + Theme.space; width: 420; height: 130; tone: "go"; icon: "icons/play"; key: "club_event_play" }
        }
    }
}
