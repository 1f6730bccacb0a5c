import QtQuick
import Vantry

// The Friends button of the lobby's foot row, with a badge of the invite rewards waiting.
FootButton {
    id: round

    objectName: "friends"
    icon: "icons/friends"
    key: "lobby_friends"
    onClicked: presenter.open()

    LobbyInviteButtonViewPresenter { id: presenter; m_RewardNotification: round.badgeItem }
}
