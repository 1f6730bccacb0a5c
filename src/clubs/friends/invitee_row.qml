import QtQuick
import Vantry

// One reward for a friend who joined: picture, name, coins and Claim.
Plate {
    id: row

    objectName: "inviteeRow"
    width: parent ? parent.width : 900
    height: 170

    InviteeViewPresentor { id: invitee; m_TextCoins: coins.label; m_NameField: name; m_Avatar: portrait.image }

    Portrait { id: portrait; anchors { left: parent.left; leftMargin: Theme.space; verticalCenter: parent.verticalCenter } width: 130 }
    Label { id: name; objectName: "inviteeName"; anchors { left: portrait.right; leftMargin: Theme.space; right: coins.left; rightMargin: Theme.space; verticalCenter: parent.verticalCenter } height: 110; size: Theme.textSmall; wrap: true; color: Theme.ink; horizontalAlignment: Qt.AlignLeft; plain: true }
    IconNumber { id: coins; objectName: "inviteeCoins"; anchors { right: claim.left; rightMargin: Theme.space; verticalCenter: parent.verticalCenter } size: Theme.textSmall; golden: true }
    GameButton { id: claim; objectName: "claim"; anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter } width: 210; height: 116; tone: "go"; key: "popup_social_invite_claim"; onClicked: invitee.SelectClick() }
}
