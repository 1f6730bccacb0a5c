import QtQuick
import Vantry

// A list of friends to tick, with a search by name, select all and Send; the invite and the gift popups dress it.
PopupWindow {
    id: window

    property alias text: intro.key
    property alias zeroKey: zero.key
    property alias noneKey: none.key
    // What the reward window says: the gift screen shows no amounts, since its answer carries none.
    property bool showsAmounts: true
    property alias sendIcon: send.icon

    readonly property alias pictures: pictureQueue
    readonly property alias pool: rowPool
    readonly property alias grid: list
    readonly property alias loader: loading
    readonly property alias zeroMessage: zero
    readonly property alias noFriendsMessage: none
    readonly property alias selectAll: selectAllControl
    readonly property alias rewards: rewardWindow
    readonly property alias coins: rewardCoins.label
    readonly property alias friendsCount: rewardFriends
    readonly property alias friendsText: rewardFriendsText

    spacing: Theme.space
    overlay: Item {
        anchors.fill: parent

        Item {
            id: rewardWindow
            objectName: "rewardWindow"
            anchors.fill: parent
            visible: false

            Scrim { anchors.fill: parent }
            PopupFrame {
                width: 820
                titleKey: "popup_friends_reward_title"
                onCloseClicked: window.popup.CloseRewardScreen()

                Column {
                    width: parent.width
                    spacing: Theme.space

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 300
                        height: 300

                        Rays { anchors.centerIn: parent; width: 480; golden: true }
                        Showpiece { anchors.centerIn: parent; width: 300; source: window.showsAmounts ? "icons/coins_3" : "icons/gift" }
                    }
                    IconNumber { id: rewardCoins; objectName: "rewardCoins"; anchors.horizontalCenter: parent.horizontalCenter; visible: window.showsAmounts; size: Theme.textTitle; golden: true }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.spaceSmall
                        visible: window.showsAmounts

                        Title { id: rewardFriends; objectName: "rewardFriends"; width: implicitWidth; height: 70; size: Theme.textBody }
                        Caption { id: rewardFriendsText; objectName: "rewardFriendsText"; width: 460; height: 70 }
                    }
                    GameButton { objectName: "rewardOk"; anchors.horizontalCenter: parent.horizontalCenter; width: 460; tone: "go"; key: "popup_friends_reward_ok"; onClicked: window.popup.CloseRewardScreen() }
                }
            }
            Confetti { anchors.fill: parent; automatic: true }
        }
    }

    FriendPictureQueue { id: pictureQueue }
    ObjectPool { id: rowPool; m_Templates: ["friend_row"]; m_DefaultBufferAmount: 0 }

    Caption { id: intro; width: parent.width }
    TextBox {
        objectName: "search"
        width: parent.width
        placeholderKey: "popup_friends_search"
        characterLimit: 40
        onTextChanged: window.popup.SearchByPrefixInFirstOrLastName(text)
    }
    Well {
        width: parent.width
        height: 820

        ScrollView {
            id: scroll
            anchors { fill: parent; margins: Theme.spaceSmall }
            contentHeight: list.height

            Grid { id: list; objectName: "friendRows"; width: scroll.width; columns: 2; spacing: Theme.spaceSmall }
        }
        Caption { id: zero; objectName: "zeroFriends"; anchors.centerIn: parent; width: parent.width - 2 * Theme.spaceLarge; visible: false; soft: true }
        Caption { id: none; objectName: "noFriends"; anchors.centerIn: parent; width: parent.width - 2 * Theme.spaceLarge; visible: false; soft: true }
        // Over the rows only, so that the popup can be closed while a list that may never come is awaited.
        PointerArea {
            id: loading
            objectName: "loader"
            anchors.fill: parent
            visible: false

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim }
            Spinner { anchors.centerIn: parent; width: 200 }
        }
    }
    Row {
        spacing: Theme.space

        Item {
            width: 420
            height: Theme.tapSize + 20

            FriendSelectAllButton { id: selectAllControl; m_SelectAllButton: selectButton; m_UnselectAllButton: unselectButton; m_SelectAllButtonText: selectButton.label }
            GameButton { id: selectButton; objectName: "selectAll"; anchors.fill: parent; tone: "violet"; onClicked: window.popup.SelectUnselectAll(true) }
            GameButton { id: unselectButton; objectName: "unselectAll"; anchors.fill: parent; tone: "plain"; key: "popup_friends_unselect_all"; visible: false; onClicked: window.popup.SelectUnselectAll(false) }
        }
        GameButton { id: send; objectName: "send"; width: 420; tone: "go"; shining: true; key: "popup_friends_send"; onClicked: window.popup.Send() }
    }
}
