import QtQuick
import Vantry

// A club of the season's ranking: its place, icon and league, name, how one joins, members, league points, and where
// its place leads it.
Tappable {
    id: row
    objectName: "seasonClub"

    width: parent ? parent.width : 0
    height: 190

    UIClubBtn {
        m_Icon: icon
        m_SeasonLevelIcon: category
        m_ClubName: name
        m_InviteType: joinType
        m_MemberAcount: members.label
        m_LeaguePoints: points.label
        m_Level: level.label
        m_Button: row
        m_RankText: rank
        m_UpIcon: up
        m_KeepIcon: keep
        m_DownIcon: down
        m_HighLightImage: light
    }
    Plate { anchors.fill: parent }
    Rectangle { id: light; objectName: "highlight"; anchors { fill: parent; margins: -6 } radius: Theme.radius; color: "transparent"; border { width: 10; color: Theme.gold } visible: false }
    Title { id: rank; objectName: "rank"; x: Theme.spaceSmall; anchors.verticalCenter: parent.verticalCenter; width: 90; height: 80; size: Theme.textLarge; golden: true }
    Image { id: icon; x: 110; anchors.verticalCenter: parent.verticalCenter; width: 130; height: 130 }
    Image { id: category; anchors { left: icon.right; leftMargin: -44; bottom: icon.bottom } width: 60; height: 60 }
    Caption { id: name; objectName: "clubName"; x: 260; y: 20; width: 440; height: 64; strong: true; plain: true; wrap: false; size: Theme.textBody; horizontalAlignment: Qt.AlignLeft }
    Caption { id: joinType; x: 260; y: 104; width: 210; height: 60; soft: true; size: Theme.textTiny; minimumSize: 22; wrap: false; horizontalAlignment: Qt.AlignLeft }
    Badge { id: level; visible: false }
    BalancePill { id: members; x: 480; y: 104; width: 200; height: 60; icon: "icons/person" }
    BalancePill { id: points; objectName: "leaguePoints"; anchors { right: marks.left; rightMargin: Theme.spaceSmall } y: 104; width: 220; height: 60; icon: "icons/trophy" }
    Item {
        id: marks
        anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
        width: 80
        height: 80

        Image { id: up; objectName: "upMark"; anchors.fill: parent; source: "icons/arrow_up"; color: Theme.good; visible: false }
        Rectangle { id: keep; objectName: "keepMark"; anchors.centerIn: parent; width: 56; height: 14; radius: 7; color: Theme.inkSoft; visible: false }
        Image { id: down; objectName: "downMark"; anchors.fill: parent; source: "icons/arrow_down"; color: Theme.bad; visible: false }
    }
}
