import QtQuick
import Vantry

// The lock of a game kept for a loyalty level: the level's badge with the time left, or the player level that opens
// the game. A tap tells why, in a bubble; once nothing locks the game, the taps go to the game.
Item {
    id: lock

    objectName: "loyalty_lock"
    anchors.fill: parent

    LobbyIconLoyaltyLock {
        id: overlay
        m_LoyaltyLock: badge
        m_CountDownText: countdown.label
        m_LockObject: loyaltyGroup
        m_CountDownGO: countdown
        m_UnlockedIcon: opened
        m_LevelLock: levelGroup
        m_LeftAnimator: leftBubble
        m_RightAnimator: rightBubble
    }

    Tappable {
        objectName: "loyalty_lock_why"
        anchors.fill: parent
        visible: loyaltyGroup.visible || levelGroup.visible
        onClicked: overlay.onShowRibben()
    }
    Item {
        id: loyaltyGroup
        objectName: "loyalty_locked"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.scrim }
        Image { id: badge; anchors.centerIn: parent; width: 150; height: 150 }
        Image { anchors { right: badge.right; bottom: badge.bottom } width: 70; height: 70; source: "icons/lock" }
        Badge {
            id: countdown
            objectName: "loyalty_countdown"
            anchors { horizontalCenter: parent.horizontalCenter; top: badge.bottom; topMargin: Theme.spaceSmall }
            height: 56
            tone: "violet"
        }
    }
    Item {
        id: levelGroup
        objectName: "level_locked"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.scrim }
        Image { id: padlock; anchors.centerIn: parent; width: 130; height: 130; source: "icons/lock" }
        Slab {
            anchors { horizontalCenter: parent.horizontalCenter; top: padlock.bottom; topMargin: Theme.spaceSmall }
            width: level.implicitWidth + 48
            height: 60
            radius: height / 2
            tone: "gold"

            Title { id: level; anchors.centerIn: parent; width: implicitWidth; height: 50; size: Theme.textTiny; tone: "gold"; UnlockLevelTextLocalization {} }
        }
    }
    Image { id: opened; objectName: "loyalty_opened"; x: 16; y: 16; width: 80; height: 80; visible: false }

    component InfoBubble: Bubble {
        width: 0
        height: 264
        clip: true
        visible: width > 1

        Caption { anchors { fill: parent; margins: Theme.space } width: 463; strong: true }
    }
    InfoBubble { id: rightBubble; objectName: "lock_info"; x: lock.width * 0.5; y: -height }
    InfoBubble { id: leftBubble; objectName: "lock_info_left"; x: lock.width * 0.5 - width; y: -height }
}
