import QtQuick
import Vantry

// The gifts that friends sent: how many and what they are worth, Collect, then a way on to send some back.
PopupWindow {
    id: window

    objectName: "popup_receive_gifts"
    titleKey: "popup_receive_gifts_title"
    spacing: Theme.space
    popup: GiftCenterReceiveController {
        m_CollectBox: collectBox
        m_RewardConfirmBox: confirmBox
        m_Loader: loader
        m_CoinRewardAmountText: coins
        m_FriendsInvitedAmountText: senders
    }
    overlay: Item {
        id: loader
        anchors.fill: parent
        visible: false

        Spinner { anchors.centerIn: parent; width: 200 }
    }

    Item {
        width: 320
        height: 320

        Rays { anchors.centerIn: parent; width: 520; golden: true }
        Showpiece { anchors.centerIn: parent; width: 320; source: "icons/gift" }
    }
    Item {
        width: parent.width
        height: 400

        Column {
            id: collectBox
            objectName: "collectBox"
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.space

            Title { id: senders; objectName: "senders"; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width; height: 90; size: Theme.textLarge }
            Title { id: coins; objectName: "giftCoins"; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width; height: 110; size: Theme.textLarge; golden: true }
            GameButton { objectName: "collect"; anchors.horizontalCenter: parent.horizontalCenter; width: 560; tone: "go"; shining: true; key: "collect"; onClicked: window.popup.CollectAllGifts() }
        }
        Column {
            id: confirmBox
            objectName: "confirmBox"
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.space
            visible: false

            Caption { anchors.horizontalCenter: parent.horizontalCenter; width: parent.width; height: 130; key: "popup_receive_gifts_collected" }
            GameButton { objectName: "sendGifts"; anchors.horizontalCenter: parent.horizontalCenter; width: 560; tone: "pink"; icon: "icons/gift"; key: "popup_send_gifts_title"; onClicked: window.popup.OpenGiftCenter() }
        }
    }
    Burst { visible: confirmBox.visible; automatic: true; pictures: ["icons/coin", "fx/star", "fx/sparkle"] }
}
