import QtQuick
import Vantry

// A room's buy button, over the deal button, while there is a deal, and the pig, while there is a piggy bank. It
// fills the right end of the room's bar, so that nothing of the round below it is covered.
Item {
    id: strip

    width: 420
    height: 140

    BuyCoinsViewPresenterWithTimer {
        id: presenter
        m_ProcessPurchaseIcon: purchasing
        m_BuyCoinBars: [bare, pigOnly, dealOnly, both]
        m_TimerTexts: [countdown, countdown, countdown, countdown]
        m_TimerLablels: [countdown, countdown, countdown, countdown]
        m_PigButton: pig.light
    }

    // The four layouts: nothing beside the buy button, the pig, the deal, and both.
    Item { id: bare }
    Item { id: pigOnly }
    Item { id: dealOnly }
    Item { id: both }

    GameButton {
        id: buy
        objectName: "buy"
        anchors.right: parent.right
        y: 0
        width: 116
        height: 76
        baked: true
        tone: "gold"
        icon: "icons/shop"
        iconSize: 60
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

            Spinner { anchors { centerIn: parent; verticalCenterOffset: -4 } width: 54 }
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        layoutDirection: Qt.RightToLeft
        spacing: 6

        // The pig hides itself while there is no piggy bank to sell.
        Item {
            width: 62
            height: 60
            visible: pigOnly.visible || both.visible

            PigButton {
                id: pig
                anchors.centerIn: parent
                scale: 0.44
                onClicked: presenter.onBuyPigBank()
            }
        }
        GameButton {
            id: deal
            objectName: "deal"
            width: 136
            height: 58
            visible: dealOnly.visible || both.visible
            baked: true
            tone: "pink"
            // The countdown takes the word's place while the deals run out.
            key: countdown.visible ? "" : "topbar_deal"
            onClicked: presenter.onDealButton()

            Title {
                id: countdown
                objectName: "countdown"
                x: 8
                width: parent.width - 16
                height: parent.height - 6
                size: 28
                visible: false
            }
        }
    }
}
