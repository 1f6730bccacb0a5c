import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "tournament_prize_title"
    popup: TournamentCollectPrize {
        m_Rank: rank
        m_Prize: prize.label
        m_ShareSwitch: share
        m_BtnCollect: collect
        m_BtnClose: window.closeButton
        m_Describe: describe
        m_TournamentName: tournamentName
    }

    Showpiece { radiant: true }
    Row {
        objectName: "rank_row"
        anchors.horizontalCenter: parent.horizontalCenter
        Label { id: rank; objectName: "rank"; size: 64; color: Theme.gold }
    }
    Column {
        width: parent.width
        Label { id: describe; objectName: "describe"; width: parent.width; height: 60; size: 40 }
        Label { id: tournamentName; objectName: "tournament_name"; width: parent.width; height: 60; size: 44; color: "fuchsia" }
    }
    IconNumber { id: prize; objectName: "prize"; size: 96; golden: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        visible: share.visible
        Label { key: "tournament_share"; size: 36; height: 92 }
        Switch { id: share; objectName: "share"; checked: true }
    }
    GameButton { id: collect; objectName: "collect"; width: 520; shining: true; key: "collect" }
}
