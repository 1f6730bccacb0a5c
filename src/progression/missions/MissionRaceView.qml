import QtQuick
import Vantry

// The mission race in its popup: the ranking and its countdown, then the checking, win and failure pages.
Item {
    id: race

    objectName: "missionRace"
    width: 960
    height: 380

    SocialUserPictureQueue { id: pictures }
    MissionTournament {
        id: tournament
        m_EndView: checking
        m_LoadingImage: spinner
        m_CountdownText: countdown
        m_LeftMissionsText: left
        m_NextUpdateText: next
        m_WinView: win
        m_WinPicture: winPicture.userImage
        m_WinName: winName
        m_WinRank: winRank
        m_WinReward: winReward.label
        m_FailView: fail
        m_FailPicture: failPicture.userImage
        m_FailName: failName
        m_FailRank: failRank
        m_Scroll: scroll
        m_List: list
        m_DownloadImageQueue: pictures
    }

    Well { anchors.fill: parent; dark: true }
    Image { id: timer; x: Theme.space; y: 14; width: 52; height: 52; source: "icons/clock" }
    Title { id: countdown; objectName: "raceCountdown"; anchors.left: timer.right; anchors.leftMargin: 10; anchors.verticalCenter: timer.verticalCenter; height: 56; size: Theme.textSmall }
    Caption { id: left; objectName: "raceLeftMissions"; anchors.right: parent.right; anchors.rightMargin: Theme.space; y: 10; width: 420; height: 56; light: true; size: Theme.textTiny }
    Caption { id: next; objectName: "raceNextUpdate"; anchors.right: parent.right; anchors.rightMargin: Theme.space; anchors.bottom: parent.bottom; anchors.bottomMargin: 6; width: 600; height: 40; light: true; soft: true; size: Theme.textTiny }

    // Three whole rows between the countdown and the next update, so that a row centred on the player, or the last
    // ones, never stand half under the countdown.
    readonly property int rowHeight: 80

    ScrollView {
        id: scroll
        anchors { left: parent.left; right: parent.right }
        y: 76
        height: 3 * race.rowHeight + 2 * list.spacing
        contentHeight: list.height

        Column {
            id: list
            width: parent.width
            spacing: 7

            Repeater {
                model: 8
                MissionRankRow { objectName: "raceRow" + index; width: list.width; height: race.rowHeight }
            }
        }
    }

    Item {
        id: checking
        objectName: "raceChecking"
        anchors.fill: parent
        visible: false

        Well { anchors.fill: parent; dark: true }
        Spinner { id: spinner; anchors.centerIn: parent; width: 150 }
    }
    Item {
        id: win
        objectName: "raceWin"
        anchors.fill: parent
        visible: false

        Panel { anchors.fill: parent }
        PlayerPicture { id: winPicture; x: Theme.space; anchors.verticalCenter: parent.verticalCenter; width: 180 }
        Caption { id: winName; x: 230; y: 40; width: 400; height: 60; strong: true; plain: true }
        Title { id: winRank; objectName: "raceWinRank"; x: 230; y: 110; height: 90; size: Theme.textTitle; golden: true }
        IconNumber { id: winReward; objectName: "raceWinReward"; x: 230; y: 220; icon: "icons/coin"; size: Theme.textLarge; golden: true }
        GameButton { objectName: "raceCollect"; anchors.right: parent.right; anchors.rightMargin: Theme.space; anchors.verticalCenter: parent.verticalCenter; width: 260; tone: "go"; key: "collect"; onClicked: tournament.collect() }
    }
    Item {
        id: fail
        objectName: "raceFailed"
        anchors.fill: parent
        visible: false

        Panel { anchors.fill: parent }
        PlayerPicture { id: failPicture; x: Theme.space; anchors.verticalCenter: parent.verticalCenter; width: 180 }
        Caption { id: failName; x: 230; y: 60; width: 400; height: 60; strong: true; plain: true }
        Title { id: failRank; objectName: "raceFailRank"; x: 230; y: 140; height: 90; size: Theme.textTitle }
        GameButton { objectName: "raceClose"; anchors.right: parent.right; anchors.rightMargin: Theme.space; anchors.verticalCenter: parent.verticalCenter; width: 260; tone: "violet"; key: "close"; onClicked: tournament.closeFailure() }
    }
}
