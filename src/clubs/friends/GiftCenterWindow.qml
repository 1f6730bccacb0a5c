import QtQuick
import Vantry

// The gift centre: friends who may get a free gift today, to tick and send to.
FriendListWindow {
    id: window

    titleKey: "popup_send_gifts_title"
    text: "popup_send_gifts_text"
    zeroKey: "popup_send_gifts_zero"
    noneKey: "popup_send_gifts_none"
    sendIcon: "icons/gift"
    showsAmounts: false
    popup: GiftCenterController { m_View: view; m_Queue: window.pictures }
    behind: GiftCenterViewPresentor {
        id: view
        m_DefaultAvatarSprite: "avatars/default"
        m_Grid: window.grid
        m_Pool: window.pool
        m_FriendPrefabKey: "friend_row"
        m_SelectAllButtonController: window.selectAll
        m_RewardDisplayer: rewards
        m_Loader: window.loader
        m_ZeroFriendsMessage: window.zeroMessage
        m_NoFriendsMessage: window.noFriendsMessage
    }

    FriendInviteRewardDisplayer { id: rewards; m_RewardConfirmBox: window.rewards }
}
