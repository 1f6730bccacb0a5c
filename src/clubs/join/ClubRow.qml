import QtQuick
import Vantry

// A club of the list: its icon and category, name, level, how one joins, its members and its league points.
Tappable {
    id: row
    objectName: "clubRow"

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
    }
    Plate { anchors.fill: parent }
    Image { id: icon; x: Theme.space; anchors.verticalCenter: parent.verticalCenter; width: 140; height: 140 }
    Image { id: category; anchors { left: icon.right; leftMargin: -40; bottom: icon.bottom } width: 64; height: 64 }
    Caption { id: name; objectName: "clubName"; x: 200; y: 22; width: 480; height: 64; strong: true; plain: true; wrap: false; size: Theme.textBody; horizontalAlignment: Qt.AlignLeft }
    Caption { id: joinType; objectName: "clubJoinType"; x: 200; y: 100; width: 300; height: 50; soft: true; size: Theme.textTiny; horizontalAlignment: Qt.AlignLeft }
    Badge { id: level; anchors { right: parent.right; rightMargin: Theme.space; top: parent.top; topMargin: 22 } height: 56; tone: "blue" }
    BalancePill { id: members; objectName: "clubMembers"; x: 480; y: 96; width: 230; height: 64; icon: "icons/person" }
    BalancePill { id: points; anchors { right: parent.right; rightMargin: Theme.space } y: 96; width: 230; height: 64; icon: "icons/trophy" }
}
