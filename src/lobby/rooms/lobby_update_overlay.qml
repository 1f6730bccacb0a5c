import QtQuick
import Vantry

// Over the tile of a game that needs a newer app: a tap asks to update.
Tappable {
    id: overlay

    objectName: "room_update"
    anchors.fill: parent
    onClicked: lock.onLobbyPopupClicked()

    LobbyIconLoyaltyLock {
        id: lock
        m_LoyaltyLock: badge
        m_CountDownText: countdown
        m_LockObject: loyaltyGroup
        m_CountDownGO: countdown
        m_UnlockedIcon: badge
        m_LevelLock: levelGroup
        m_LeftAnimator: bubble
        m_RightAnimator: bubble
    }
    Item {
        id: loyaltyGroup
        visible: false

        Image { id: badge }
        Label { id: countdown }
    }
    Item { id: levelGroup; visible: false; Label { UnlockLevelTextLocalization {} } }
    Item { id: bubble; visible: false; Label {} }

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim }
    Badge { anchors.centerIn: parent; height: 80; tone: "blue"; key: "lobby_update_to_play" }
}
