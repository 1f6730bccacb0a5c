import QtQuick
import Vantry

// The lobby's buy button. The deal button, while there is a deal, and the pig, while there is a piggy bank, hang
// below it from the header's rim.
Item {
    id: strip

    // Nothing of these stands beside the buy button.
    readonly property bool hasDeal: false

    width: 480
    height: 120

    BuyCoinsViewPresenterLobby {
        id: presenter
        m_ProcessPurchaseIcon: purchasing
        m_BuyCoinBars: [alone, withDeal]
        m_TimerTexts: [countdown.label, countdown.label]
        m_TimerLablels: [countdown, countdown]
        m_PigButton: pig.light
    }

    Item { id: alone }
    Row {
        id: below
        anchors.right: parent.right
        // The header is 290 high, and the strip stands 26 below its top.
        y: 290 - 26 - 24
        layoutDirection: Qt.RightToLeft
        spacing: Theme.spaceSmall

        PigButton { id: pig; onClicked: presenter.onBuyPigBank() }
        GameButton {
            id: withDeal
            objectName: "deal"
            width: 210
            height: 110
            visible: false
            tone: "pink"
            key: "topbar_deal"
            onClicked: presenter.onDealButton()

            Badge {
                id: countdown
                objectName: "countdown"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
                height: 46
                visible: false
            }
        }
    }
    GameButton {
        id: buy
        objectName: "buy"
        anchors.right: parent.right
        width: strip.hasDeal ? 256 : 320
        height: strip.height
        tone: "gold"
        icon: "icons/shop"
        iconSize: 84
        key: "topbar_buy"
        shining: true
        onClicked: presenter.onBuyCoins()
    }
    // Shown only while a purchase is out: made then.
    MadeWhenShown {
        id: purchasing
        objectName: "purchasing"
        anchors.fill: buy
        visible: false

        GameButton {
            tone: "violet"
            onClicked: presenter.onPurchaseTapped()

            Spinner { anchors { centerIn: parent; verticalCenterOffset: -6 } width: 84 }
        }
    }
}
