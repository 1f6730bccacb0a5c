import QtQuick
import Vantry

// A member's page, over the club's room.
Item {
    id: overlay
    objectName: "profile"

    readonly property alias page: behaviour

    UIClubProfilePage {
        id: behaviour
        m_HeadIcon: picture.image
        m_TextName: name
        m_TextLevel: level.label
        m_Donate: coins.label
        m_LeaguePoints: points.label
        m_JoinClubDate: joined
        m_TextMind: comment
        m_KickBtn: kick
        m_ReportBtn: reportButton
        m_ReportPopup: report
        m_FavoriteGameText: noGames
        m_GameButtons: [gameOne, gameTwo]
    }
    Scrim { anchors.fill: parent; onClicked: behaviour.Close() }
    PopupFrame {
        id: frame
        titleKey: "club_profile_title"
        closable: true
        onCloseClicked: behaviour.Close()
        height: 1260

        Item {
            width: parent.width
            height: 1080

            Portrait { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 240; source: "icons/person" }
            Badge { id: level; anchors { horizontalCenter: picture.horizontalCenter; top: picture.bottom; topMargin: -30 } height: 60; tone: "gold" }
            Caption { id: name; objectName: "profileName"; y: 290; width: parent.width; height: 70; strong: true; plain: true; wrap: false; size: Theme.textLarge }
            Caption { id: joined; objectName: "profileJoined"; y: 360; width: parent.width; height: 50; soft: true; size: Theme.textSmall }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 430
                spacing: Theme.space

                BalancePill { id: coins; width: 400; icon: "icons/coin" }
                BalancePill { id: points; width: 400; icon: "icons/trophy" }
            }
            Caption { y: 540; width: parent.width; height: 50; strong: true; size: Theme.textSmall; key: "club_profile_comment" }
            TextBox { id: comment; objectName: "profileComment"; y: 600; width: parent.width; height: 170; multiline: true; characterLimit: 60; placeholderKey: enabled ? "club_profile_comment_hint" : "club_profile_no_note" }
            Caption { y: 790; width: parent.width; height: 50; strong: true; size: Theme.textSmall; key: "club_profile_games" }
            Caption { id: noGames; y: 850; width: parent.width; height: 60; soft: true; size: Theme.textSmall; key: "club_profile_no_games" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 850
                spacing: Theme.space

                GameButton { id: gameOne; objectName: "favouriteGame"; width: 300; height: 110; tone: "violet"; icon: "icons/play"; key: "club_profile_play" }
                GameButton { id: gameTwo; width: 300; height: 110; tone: "violet"; icon: "icons/play"; key: "club_profile_play" }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                spacing: Theme.space

                GameButton { id: kick; objectName: "kick"; width: 420; height: 120; tone: "danger"; key: "club_kick" }
                GameButton { id: reportButton; objectName: "reportMember"; width: 420; height: 120; tone: "violet"; icon: "icons/warning"; key: "club_report_button" }
            }
        }
    }
    ClubReport { id: report; anchors.fill: parent; page: behaviour }
}
