import QtQuick
import Vantry

// One mission of the popup. Its behaviour sets its height: open while played, closed otherwise.
Item {
    id: card

    width: 900
    height: 159

    MissionPage {
        id: page
        m_Description: description
        m_CollectButton: collect
        m_RefreshButton: refresh
        m_Bar: bar.gauge
        m_BarText: bar.label
        m_Icon: icon
        m_StateSprites: ["icons/lock", "icons/missions", "icons/star_gold", "icons/check"]
        m_LightGroup: lightGroup
        m_Light: light
        m_CloseBg: closed
        m_OpenBg: open
        m_Tip: tip
        m_Arrow: arrow
        m_Detailed: detailed
        m_Short: brief
        m_ChestCover: cover
        m_ChestContents: contents
        m_CoinsText: coins.label
        m_ScoreText: score
        m_ScoreBook: book
        m_ScoreBookTarget: bookTarget
        m_PageAnimation: pageAnimation
    }
    Animator {
        id: pageAnimation
        initial: "Idle"

        AnimatorState { name: "Idle" }
        // A star bursts over the icon as the mission opens.
        AnimatorState {
            name: "starEffect"
            next: "Idle"
            SequentialAnimation {
                PropertyAction { target: burst; property: "visible"; value: true }
                ParallelAnimation {
                    NumberAnimation { target: burst; property: "scale"; from: 0.2; to: 1.4; duration: 500; easing.type: Easing.OutBack }
                    NumberAnimation { target: burst; property: "rotation"; from: 0; to: 180; duration: 900 }
                    SequentialAnimation {
                        PauseAnimation { duration: 500 }
                        NumberAnimation { target: burst; property: "opacity"; from: 1; to: 0; duration: 400 }
                    }
                }
                PropertyAction { target: burst; property: "visible"; value: false }
                PropertyAction { target: burst; property: "opacity"; value: 1 }
            }
        }
    }

    Plate { id: closed; anchors.fill: parent }
    Plate { id: open; anchors.fill: parent; highlighted: true; visible: false }
    Item {
        id: lightGroup
        anchors.fill: parent
        visible: false

        Rays { id: light; x: 82 - width / 2; y: parent.height / 2 - height / 2; width: 220; golden: true }
    }
    Image {
        id: icon
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 104
        height: 104
        source: "icons/missions"
    }
    Image {
        id: burst
        objectName: "missionStar"
        anchors.centerIn: icon
        width: 150
        height: 150
        source: "icons/star_gold"
        visible: false
    }
    Caption {
        id: description
        objectName: "missionDescription"
        x: 160
        y: 14
        width: parent.width - 160 - 250
        height: 76
        strong: true
        size: Theme.textSmall
    }
    Item {
        id: brief
        anchors.fill: parent

        Caption {
            id: tip
            x: 160
            y: 90
            width: parent.width - 160 - 250
            height: 50
            soft: true
            size: Theme.textTiny
        }
    }
    Item {
        id: detailed
        anchors.fill: parent
        visible: false

        ProgressBar {
            id: bar
            objectName: "missionPageProgress"
            x: 160
            y: 110
            width: parent.width - 160 - 250
            height: 56
            tone: "go"
        }
        Item {
            id: chest
            x: 160
            y: 30
            width: 300
            height: 200

            Item {
                id: contents
                anchors.fill: parent

                Rays { anchors.centerIn: parent; width: 300; golden: true }
                IconNumber { id: coins; objectName: "missionReward"; anchors.centerIn: parent; icon: "icons/coin"; golden: true }
            }
            Image { id: cover; anchors.centerIn: parent; width: 130; height: 130; source: "icons/chest"; opacity: 0 }
        }
        Title { id: score; objectName: "missionScore"; x: 500; y: 130; width: 150; height: 60; size: Theme.textSmall; golden: true }
        Image { id: book; x: 500; y: 120; width: 70; height: 70; source: "icons/missions"; visible: false }
        Item { id: bookTarget; x: 440; y: -400; width: 1; height: 1 }
    }
    GameButton {
        id: collect
        objectName: "missionCollect"
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 220
        height: 110
        tone: "go"
        key: "collect"
        visible: false
        onClicked: page.collect()
    }
    IconButton {
        id: refresh
        objectName: "missionRefresh"
        anchors { right: parent.right; rightMargin: 24; top: parent.top; topMargin: 20 }
        width: 110
        icon: "icons/refresh"
        tone: "violet"
        visible: false
        onClicked: page.refresh()
    }
    Image {
        id: arrow
        anchors { right: collect.left; rightMargin: 8; verticalCenter: collect.verticalCenter }
        width: 70
        height: 70
        source: "icons/arrow_right"
        visible: false
    }
}
