import QtQuick
import Vantry

PopupWindow {
    id: window

    objectName: "popup_social_invite"
    titleKey: "popup_social_invite_title"
    spacing: Theme.space
    popup: PopupSocialInvite { m_View: rows; m_TextRewardAmount: reward; m_Queue: pictures; m_FriendActions: friendActions }

    InviteePictureQueue { id: pictures }

    Row {
        spacing: Theme.space

        Showpiece { width: 300; source: "icons/friends"; radiant: true }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 560
            spacing: Theme.spaceSmall

            Caption { width: parent.width; height: 120; key: "popup_social_invite_text"; wrap: true }
            Title { id: reward; objectName: "shareReward"; width: parent.width; height: 100; size: Theme.textLarge; golden: true }
        }
    }
    GameButton { objectName: "share"; width: 600; tone: "go"; shining: true; icon: "icons/share"; key: "popup_social_invite_share"; onClicked: window.popup.onShare() }
    Row {
        id: friendActions
        objectName: "friendActions"
        spacing: Theme.space

        GameButton { objectName: "inviteFriends"; width: 420; tone: "blue"; icon: "icons/mail"; key: "popup_invite_friends_title"; onClicked: window.popup.openInviteFriends() }
        GameButton { objectName: "sendGifts"; width: 420; tone: "pink"; icon: "icons/gift"; key: "popup_send_gifts_title"; onClicked: window.popup.openSendGifts() }
    }
    Ribbon { width: 700; key: "popup_social_invite_rewards" }
    Well {
        width: parent.width
        height: 560

        ScrollView {
            id: scroll
            anchors { fill: parent; margins: Theme.spaceSmall }
            contentHeight: list.height

            SocialInviteViewPresentor { id: rows; m_Grid: list; m_InviteePrefab: "invitee_row"; m_Controller: window.popup }
            Column { id: list; objectName: "inviteRewards"; width: scroll.width; spacing: Theme.spaceSmall }
        }
        // Nobody yet: the friends who will join, waiting in the empty list.
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceLarge
            spacing: Theme.space
            visible: list.children.length === 0

            Image { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200; source: "icons/friends"; opacity: 0.45 }
            Caption { width: parent.width; soft: true; key: "popup_social_invite_none" }
        }
    }
}
