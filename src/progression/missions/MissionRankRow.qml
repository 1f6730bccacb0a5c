import QtQuick
import Vantry

// One row of the mission race's ranking; the player's own row is lit.
Item {
    id: row

    height: 96
    visible: false

    MissionTournamentUser { m_RankText: rank; m_ScoreText: score; m_RewardText: reward.label; m_Picture: picture.userImage; m_NormalBg: normal; m_HighlightBg: lit }

    Plate { id: normal; anchors.fill: parent; dark: true }
    Plate { id: lit; anchors.fill: parent; highlighted: true; visible: false }
    Title { id: rank; objectName: "rank"; x: 20; width: 120; height: parent.height; size: Theme.textSmall }
    PlayerPicture { id: picture; x: 150; anchors.verticalCenter: parent.verticalCenter; width: 68 }
    Title { id: score; objectName: "score"; x: 260; width: 240; height: parent.height; size: Theme.textSmall }
    IconNumber { id: reward; objectName: "reward"; anchors.right: parent.right; anchors.rightMargin: 24; anchors.verticalCenter: parent.verticalCenter; icon: "icons/coin"; size: Theme.textSmall }
}
