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
    }

    Showpiece { source: "icons/trophy"; radiant: true }
    Row {
        objectName: "rank_row"
        anchors.horizontalCenter: parent.horizontalCenter
        Caption { id: rank; objectName: "rank"; strong: true; size: 64 }
    }
    Caption { id: describe; objectName: "describe"; width: parent.width; key: "message_box_win1" }
    IconNumber { id: prize; objectName: "prize"; size: 96; golden: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        Caption { key: "tournament_share"; height: 92 }
        Switch { id: share; objectName: "share"; checked: true }
    }
    GameButton { id: collect; objectName: "collect"; width: 520; shining: true; key: "collect" }
}
