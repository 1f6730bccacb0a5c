import QtQuick
import Vantry

// A weekly chest: its target, its reward and the button that opens it. The two chests' templates differ in tone.
Item {
    id: chest

    property string tone: "gold"
    property string picture: "icons/chest"
    property bool withTip: false

    width: 300
    height: 280

    MissionGift {
        id: gift
        m_TargetText: target.label
        m_CollectButton: button
        m_CollectAnimation: shake
        m_CollectButtonImage: image
        m_CollectBg: glow
        m_CollectText: invite
        m_RewardText: reward.label
        m_Mask: mask
        m_TipButton: chest.withTip ? tipButton : null
    }
    Animator {
        id: shake
        initial: "Idle"
        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "WeeklyMissionReward"
            next: "Idle"
            SequentialAnimation {
                loops: 2
                NumberAnimation { target: image; property: "rotation"; to: 10; duration: 80 }
                NumberAnimation { target: image; property: "rotation"; to: -10; duration: 160 }
                NumberAnimation { target: image; property: "rotation"; to: 0; duration: 80 }
            }
        }
    }
    Glow { id: glow; anchors.centerIn: button; width: 320; color: Theme.gold; visible: false }
    Tappable {
        id: button
        objectName: "chestButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 190
        height: 170

        Image { id: image; anchors.fill: parent; source: chest.picture }
    }
    Item { id: mask; anchors.fill: button; visible: false; Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim; opacity: 0.35 } }
    Title { id: invite; anchors.horizontalCenter: button.horizontalCenter; anchors.bottom: button.top; height: 50; size: Theme.textTiny; key: "collect"; capitals: true; visible: false }
    IconNumber { id: target; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: button.bottom; anchors.topMargin: 4; icon: "icons/missions"; size: Theme.textSmall }
    IconNumber { id: reward; objectName: "chestReward"; icon: ""; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: target.bottom; anchors.topMargin: 4; size: Theme.textSmall; golden: true }
    IconButton { id: tipButton; objectName: "chestTip"; anchors.right: button.left; anchors.rightMargin: -30; anchors.top: parent.top; width: 110; icon: "icons/info"; tone: chest.tone; visible: chest.withTip; onClicked: gift.showLoyaltyTip() }
}
