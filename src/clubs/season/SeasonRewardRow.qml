import QtQuick
import Vantry

// A range of places and what each member of a club in it gets.
Item {
    objectName: "seasonReward"

    width: 300
    height: 150

    ClubSeasonRankRewardInfo { m_RankText: range; m_RewardText: reward.label }
    Caption { id: range; objectName: "rewardRange"; width: parent.width; height: 60; light: true; strong: true; size: Theme.textSmall; wrap: false }
    IconNumber { id: reward; objectName: "rewardCoins"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } icon: "icons/coin"; size: Theme.textBody; golden: true }
}
