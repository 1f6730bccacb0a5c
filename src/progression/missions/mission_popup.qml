import QtQuick
import Vantry

// The day's missions, the weekly score with its two chests and, in the race's variant, the race's message.
// The bundles of the three popups name this template and give it its pictures.
Item {
    id: root

    property bool tournament: false
    property string chestButton: "icons/chest"
    property string chestOpen: "icons/chest_open"

    anchors.fill: parent

    MissionPopup {
        id: popup
        isTournament: root.tournament
        m_TimerText: timer.label
        m_TimerObject: timer
        m_DayText: days
        m_DayPage: dayPage
        m_DayStar: dayStar
        m_DayFirework: firework
        m_MissionsContainer: missions
        m_WeekPage: weekAnimation
        m_WeekStars: [weekStarLeft, weekStarRight]
        m_WeekChestBody: weekChest
        m_WeekRewardText: weekReward.label
        m_NormalBar: normalBar.gauge
        m_NormalBarGroup: normalBar
        m_EasyBar: easyBar.gauge
        m_EasyBarGroup: easyBar
        m_ScoreText: score
        m_NormalChestParent: normalChest
        m_EasyChestParent: easyChest
        m_CollectedText: collected
        m_CollectedImage: collectedMark
        m_Arrow: arrow
        m_LoyaltyTip: "mission_loyalty_tip"
        m_Sounds: ["reward/coins_fly", "reward/win", "reward/sparkle", "ui/whoosh"]
        m_CoinsSprites: [root.chestButton, root.chestOpen]
        m_ChipsSprites: ["icons/chips_2", "icons/chips_3"]
        m_TournamentMessage: raceMessage
        m_PlainBackground: plain
    }

    PopupFrame {
        id: frame
        width: 1040
        // The race's message, its ranking and the missions stand one above the other. Without the race, the week's
        // panel stands just below the missions, or the page that says the day is done.
        height: root.tournament ? 1960
                                : content.y + padding + missions.anchors.topMargin + Theme.spaceLarge + week.height
                                  + Math.max(missions.height, dayPage.visible ? dayPage.height : 0, 500)
        titleKey: "missions_title"
        onCloseClicked: popup.ClosePopup()

        Item {
            anchors.fill: parent

            Well { id: plain; anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top; height: 90 }
            Item {
                id: raceMessage
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 90
                visible: false

                MissionZiderRacing { m_Text: raceText; m_Shadow: raceShadow }
                Well { anchors.fill: parent; dark: true }
                Caption { id: raceShadow; anchors.fill: parent; anchors.topMargin: 4; light: true; opacity: 0.3; size: Theme.textSmall }
                Caption { id: raceText; objectName: "raceMessage"; anchors.fill: parent; light: true; size: Theme.textSmall }
            }
            IconNumber {
                id: timer
                objectName: "missionTimer"
                anchors { left: parent.left; leftMargin: Theme.space; top: parent.top; topMargin: root.tournament ? 105 : 15 }
                icon: "icons/clock"
                size: Theme.textSmall
            }
            Caption {
                id: days
                objectName: "missionDays"
                anchors { right: parent.right; rightMargin: Theme.space; top: parent.top; topMargin: root.tournament ? 105 : 15 }
                width: 420
                height: 60
                strong: true
                size: Theme.textSmall
            }

            Column {
                id: missions
                objectName: "missionPages"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: root.tournament ? 200 : 120 }
                spacing: 20

                MissionCard { objectName: "missionPage0"; visible: false }
                MissionCard { objectName: "missionPage1"; visible: false }
                MissionCard { objectName: "missionPage2"; visible: false }
            }
            MissionRaceView {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 800
                visible: root.tournament
            }
            Item {
                id: dayPage
                objectName: "dayFinished"
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 120 }
                height: 760
                visible: false

                Rays { id: firework; anchors.centerIn: dayStar; width: 560; golden: true }
                Image { id: dayStar; anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 320; height: 320; source: "icons/star_gold" }
                Caption { anchors.horizontalCenter: parent.horizontalCenter; anchors.top: dayStar.bottom; anchors.topMargin: 60; width: 820; height: 200; strong: true; key: "mission_day_done" }
            }

            Panel {
                id: week
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 560
                dark: true

                Title { anchors.left: parent.left; anchors.leftMargin: Theme.spaceLarge; anchors.top: parent.top; anchors.topMargin: Theme.space; height: 60; size: Theme.textSmall; key: "mission_week_score" }
                Image { anchors.right: score.left; anchors.rightMargin: 8; anchors.verticalCenter: score.verticalCenter; width: 70; height: 70; source: "icons/missions" }
                Title { id: score; objectName: "weekScore"; anchors.right: parent.right; anchors.rightMargin: Theme.spaceLarge; anchors.top: parent.top; anchors.topMargin: Theme.space; height: 70; size: Theme.textLarge; golden: true }
                ProgressBar {
                    id: normalBar
                    objectName: "weekBar"
                    anchors { left: parent.left; right: parent.right; margins: Theme.spaceLarge; top: parent.top; topMargin: 120 }
                    height: 56
                    tone: "gold"
                }
                ProgressBar {
                    id: easyBar
                    objectName: "easyWeekBar"
                    anchors { left: parent.left; right: parent.right; margins: Theme.spaceLarge; top: normalBar.bottom; topMargin: 20 }
                    height: 56
                    tone: "pink"
                }
                Item { id: easyChest; objectName: "easyChest"; x: 140; y: 250; width: 300; height: 280 }
                Item { id: normalChest; objectName: "normalChest"; x: parent.width - 440; y: 250; width: 300; height: 280 }
                Title { id: collected; objectName: "weekCollected"; anchors.horizontalCenter: normalChest.horizontalCenter; anchors.bottom: normalChest.top; height: 56; size: Theme.textSmall; key: "mission_collected"; visible: false }
                Image { id: collectedMark; x: normalChest.x + 100; y: normalChest.y + 60; width: 120; height: 120; source: "icons/check"; visible: false }
                Image { id: arrow; x: 0; y: 0; width: 90; height: 90; source: "icons/arrow_right"; visible: false }
            }

            Item {
                id: weekPage
                objectName: "weekFinished"
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 110 }
                height: 900
                visible: false

                Animator {
                    id: weekAnimation
                    initial: "Idle"
                    AnimatorState { name: "Idle" }
                    AnimatorState {
                        name: "week_page"
                        next: "Idle"
                        ParallelAnimation {
                            NumberAnimation { target: weekPage; property: "opacity"; from: 0; to: 1; duration: 400 }
                            NumberAnimation { target: weekChest; property: "scale"; from: 0.2; to: 1; duration: 600; easing.type: Easing.OutBack }
                        }
                    }
                }
                Panel { anchors.fill: parent; dark: true }
                Rays { anchors.centerIn: weekChest; width: 720; golden: true }
                Image { id: weekStarLeft; x: 120; y: 120; width: 110; height: 110; source: "icons/star_gold" }
                Image { id: weekStarRight; x: parent.width - 230; y: 160; width: 90; height: 90; source: "icons/star_gold" }
                Image { id: weekChest; anchors.horizontalCenter: parent.horizontalCenter; y: 160; width: 380; height: 380; source: root.chestOpen }
                Title { anchors.horizontalCenter: parent.horizontalCenter; anchors.top: weekChest.bottom; anchors.topMargin: 40; height: 80; key: "mission_week_done"; golden: true }
                IconNumber { id: weekReward; objectName: "weekReward"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: weekChest.bottom; anchors.topMargin: 150; icon: "icons/coin"; size: Theme.textLarge; golden: true }
                Confetti { anchors.fill: parent; automatic: true }
            }
        }
    }
}
