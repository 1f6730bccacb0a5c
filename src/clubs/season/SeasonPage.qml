import QtQuick
import Vantry

// The season's page: the leagues, the time left, the clubs of the player's league by rank, and the rewards by place.
Item {
    id: overlay
    objectName: "seasonPage"

    readonly property alias page: behaviour
    readonly property alias returnButton: back

    visible: false

    UIClubSeasonPage {
        id: behaviour
        m_CategoryScroll: categories
        m_TimerText: timer
        m_ClubObj: Component { SeasonClubRow {} }
        m_ClubParent: clubs
        m_RankRewardObj: Component { SeasonRewardRow {} }
        m_RankInfoParent: rewards
        m_ClubScroll: clubScroll
        m_SeasonBtnInfoTips: clubTips.tips
        m_SeasonRewardInfoTips: rewardTips.tips
        m_Tutorial: guide.tutorial
        m_Reward: rewardArea
        m_RewardInfoBtn: rewardInfo
    }
    // Up to the header: a folded room's buttons stand above its top.
    Item {
        anchors { fill: parent; topMargin: -14 }

        Backdrop { mood: "night" }
    }
    PointerArea { anchors.fill: parent }

    IconButton { id: back; objectName: "seasonReturn"; x: Theme.space; y: Theme.spaceSmall; icon: "icons/back"; tone: "violet" }
    Ribbon { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter } width: 480; tone: "blue"; key: "club_season_title" }
    Row {
        anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: back.verticalCenter }
        spacing: Theme.spaceSmall

        Image { width: 60; height: 60; source: "icons/clock"; color: Theme.goldLight }
        Caption { id: timer; objectName: "seasonTimer"; width: 210; height: 60; light: true; strong: true; size: Theme.textBody; wrap: false; horizontalAlignment: Qt.AlignLeft }
    }

    // The leagues, lowest first
    ScrollView {
        id: categories
        objectName: "seasonCategories"
        horizontal: true
        anchors { top: back.bottom; topMargin: Theme.space; left: parent.left; right: parent.right; leftMargin: Theme.space; rightMargin: Theme.space }
        height: 250

        Row {
            height: 250
            spacing: (categories.width - 4 * 230) / 3

            // As many as there are league badges; those the season does not use stay hidden.
            Repeater { model: 8; SeasonCategory {} }
        }
    }

    // The ranking
    Well {
        id: ranking
        anchors { top: categories.bottom; topMargin: Theme.space; bottom: rewardArea.top; bottomMargin: Theme.space; left: parent.left; right: parent.right; leftMargin: Theme.space; rightMargin: Theme.space }
        dark: true

        ScrollView {
            id: clubScroll
            objectName: "seasonClubs"
            anchors { fill: parent; margins: Theme.spaceSmall }

            Column { id: clubs; width: clubScroll.width; spacing: Theme.spaceSmall; topPadding: 6; bottomPadding: 6 }
        }
    }

    // The rewards by place
    Panel {
        id: rewardArea
        objectName: "seasonRewards"
        anchors { bottom: parent.bottom; bottomMargin: Theme.space; left: parent.left; right: parent.right; leftMargin: Theme.space; rightMargin: Theme.space }
        height: 270
        dark: true

        Caption { id: rewardsHeading; x: Theme.spaceLarge; y: Theme.space; width: parent.width - 200; height: 64; light: true; strong: true; key: "club_season_rewards"; size: Theme.textBody; wrap: false; horizontalAlignment: Qt.AlignLeft }
        InfoDot { id: rewardInfo; objectName: "rewardInfo"; anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: rewardsHeading.verticalCenter } }
        Row { id: rewards; objectName: "rewardRows"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.space } spacing: Theme.space }
    }

    ClubTipsPanel { id: clubTips; anchors.fill: parent }
    SeasonRewardTips { id: rewardTips; anchors.fill: parent }
    SeasonGuide { id: guide; anchors.fill: parent }
}
