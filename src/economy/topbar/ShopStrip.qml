import QtQuick
import Vantry

// The lobby's buy button, with the deal button beside it while there is a deal.
Item {
    id: strip

    readonly property bool hasDeal: withDeal.visible

    width: 480
    height: 120

    BuyCoinsViewPresenterLobby {
        id: presenter
        m_ProcessPurchaseIcon: purchasing
        m_BuyCoinBars: [alone, withDeal]
        m_TimerTexts: [countdown.label, countdown.label]
        m_TimerLablels: [countdown, countdown]
    }

    Item { id: alone }
    GameButton {
        id: withDeal
        objectName: "deal"
        width: 210
        height: strip.height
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
    GameButton {
        id: purchasing
        objectName: "purchasing"
        anchors.fill: buy
        tone: "violet"

        Spinner { anchors { centerIn: parent; verticalCenterOffset: -6 } width: 84 }
    }
}
