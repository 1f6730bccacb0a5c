import QtQuick
import Vantry

FriendListWindow {
    id: window

    objectName: "popup_invite_friends"
    titleKey: "popup_invite_friends_title"
    text: "popup_invite_friends_text"
    zeroKey: "popup_invite_friends_zero"
    noneKey: "popup_invite_friends_zero"
    sendIcon: "icons/mail"
    popup: FriendInviteController { m_View: view; m_Queue: window.pictures }
    behind: FriendInviteViewPresentor {
        id: view
        m_DefaultAvatarSprite: "avatars/default"
        m_Grid: window.grid
        m_Pool: window.pool
        m_FriendPrefabKey: "friend_row"
        m_SelectAllButtonController: window.selectAll
        m_RewardDisplayer: rewards
        m_Loader: window.loader
        m_ZeroFriendsMessage: window.zeroMessage
    }

    FriendInviteRewardDisplayer { id: rewards; m_RewardConfirmBox: window.rewards; m_CoinRewardAmount: window.coins; m_FriendsInvitedAmount: window.friendsCount; m_FriendsLocalization: window.friendsText }
}
