import QtQuick
import Vantry

// A club seen from outside, with its members and the way in.
Item {
    id: page
    objectName: "joinView"

    readonly property alias view: behaviour

    UIJoinClubView {
        id: behaviour
        m_ClubLevel: level.label
        m_ClubName: name
        m_InviteType: joinType
        m_TextDesc: describe
        m_TextDonateCoins: coins.label
        m_TextLeaguePoints: points.label
        m_LevelBar: levelBar.gauge
        m_ClubIcon: icon
        m_JoinBtn: join
        m_RequestBtn: request
        m_RequestBtnText: request.label
        m_FullBtn: full
        m_BackBtn: back
        m_MemberParent: members
        m_MemberTemplate: Component { MemberRow {} }
        m_TutorialJoin: joinGuide.tutorial
        m_TutorialRequest: requestGuide.tutorial
    }
    SocialUserPictureQueue {}

    IconButton { id: back; objectName: "back"; x: Theme.space; icon: "icons/back" }
    Panel {
        id: card
        x: 160
        y: 10
        width: parent.width - x - Theme.spaceLarge
        height: 430

        Image { id: icon; objectName: "joinIcon"; x: Theme.space; y: Theme.space; width: 170; height: 170 }
        Caption { id: name; objectName: "joinName"; x: 210; y: Theme.space; width: parent.width - x - Theme.space; height: 70; strong: true; plain: true; wrap: false; size: Theme.textLarge; horizontalAlignment: Qt.AlignLeft }
        Badge { id: level; x: 210; y: 100; height: 56; tone: "blue" }
        Caption { id: joinType; objectName: "joinType"; x: 400; y: 100; width: parent.width - x - Theme.space; height: 56; soft: true; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft }
        ProgressBar { id: levelBar; x: 210; y: 170; width: parent.width - x - Theme.space; height: 36; tone: "gold" }
        Caption { id: describe; objectName: "joinDescribe"; x: Theme.space; y: 220; width: parent.width - 2 * Theme.space; height: 110; plain: true; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft; verticalAlignment: Qt.AlignTop }
        BalancePill { id: coins; x: Theme.space; y: 340; width: 360; icon: "icons/coin" }
        BalancePill { id: points; anchors { right: parent.right; rightMargin: Theme.space } y: 340; width: 360; icon: "icons/trophy" }
    }
    ScrollView {
        anchors { top: card.bottom; topMargin: Theme.spaceLarge; bottom: buttons.top; bottomMargin: Theme.space; left: parent.left; right: parent.right; leftMargin: Theme.spaceLarge; rightMargin: Theme.spaceLarge }

        Column { id: members; objectName: "joinMembers"; width: parent.width; spacing: Theme.spaceSmall }
    }
    Item {
        id: buttons
        anchors { bottom: parent.bottom; bottomMargin: Theme.spaceLarge }
        width: parent.width
        height: 150

        // Placed, not anchored: a guide lifts them where they stand.
        GameButton { id: join; objectName: "join"; x: (parent.width - width) / 2; width: 560; height: 150; key: "club_join_button" }
        GameButton { id: request; objectName: "request"; x: (parent.width - width) / 2; width: 560; height: 150; tone: "blue"; key: "request" }
        GameButton { id: full; objectName: "full"; anchors.centerIn: parent; width: 560; height: 150; tone: "grey"; key: "club_full_button" }
    }

    // The first clubs a newcomer opens: how the way in works, pointing at its button.
    ClubGuide { id: joinGuide; objectName: "joinGuide"; anchors.fill: parent; kind: 2; textKey: "club_tutorial_join"; bubbleY: height * 0.42 }
    ClubGuide { id: requestGuide; objectName: "requestGuide"; anchors.fill: parent; kind: 3; textKey: "club_tutorial_request"; bubbleY: height * 0.42 }
}
