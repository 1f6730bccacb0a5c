import QtQuick
import Vantry

// A member of a club: place, picture, name, role, donations, league points and whether they are here.
Tappable {
    id: row
    objectName: "memberRow"

    width: parent ? parent.width : 0
    height: 150

    UIClubMember {
        m_TextRank: rank
        m_MemberName: name
        m_MemberType: role
        m_DonateCoins: coins.label
        m_LeaguePoints: points.label
        m_TextLevel: level.label
        m_Icon: picture.image
        m_OnlineState: online
        m_LightImage: stripe
        m_HightLigt1: glow
        m_ShowProfile: row
    }
    Plate { anchors.fill: parent }
    Rectangle { id: stripe; anchors { fill: parent; margins: 6 } radius: Theme.radius; color: Theme.creamDark; opacity: 0.5 }
    Rectangle { id: glow; anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { color: Theme.gold; width: 8 } }
    Title { id: rank; objectName: "memberRank"; x: Theme.spaceSmall; width: 80; height: parent.height; size: Theme.textLarge; golden: true }
    Portrait { id: picture; x: 90; anchors.verticalCenter: parent.verticalCenter; width: 116; source: "icons/person" }
    Rectangle { id: online; objectName: "online"; x: 182; y: 100; width: 28; height: 28; radius: 14; color: Theme.good; border { color: Theme.paper; width: 4 } }
    Badge { id: level; anchors { left: picture.left; bottom: picture.bottom; bottomMargin: -6 } height: 40; tone: "gold" }
    Caption { id: name; objectName: "memberName"; x: 226; y: 18; width: 420; height: 60; strong: true; plain: true; wrap: false; size: Theme.textBody; horizontalAlignment: Qt.AlignLeft }
    Caption { id: role; objectName: "memberRole"; x: 226; y: 84; width: 300; height: 44; soft: true; size: Theme.textTiny; horizontalAlignment: Qt.AlignLeft }
    BalancePill { id: coins; anchors { right: parent.right; rightMargin: Theme.space } y: 14; width: 250; height: 60; icon: "icons/coin" }
    BalancePill { id: points; anchors { right: parent.right; rightMargin: Theme.space } y: 80; width: 250; height: 60; icon: "icons/trophy" }
}
