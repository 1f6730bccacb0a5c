import QtQuick
import Vantry

// One card of the coin shop. All of it is the buy button.
Tappable {
    id: card

    // From 1, the cheapest, to 6.
    required property int tier
    readonly property alias row: row

    // It stops short of the discount's disc; a longer text shrinks.
    component Tag: Badge { x: -10; y: -24; width: Math.min(implicitWidth, 320); visible: false }

    objectName: "package"
    width: 438
    height: 486

    BuyCoinSingle {
        id: row
        m_Amount: amount
        m_Price: price
        m_Icon: pile
        m_Sale: sale
        m_BestMark: best
        m_PopularMark: popular
    }
    PopIn { target: card; delay: 60 * card.tier }

    Plate {
        anchors.fill: parent
        highlighted: best.visible
    }
    Item {
        x: (card.width - width) / 2
        y: 26
        width: 246
        height: 236
        visible: card.interactable

        Glow { anchors.centerIn: parent; width: 400; height: 290; color: best.visible ? Theme.light : Theme.gold }
        Image {
            id: pile
            anchors.centerIn: parent
            width: parent.width
            height: width
            source: "icons/coins_" + card.tier
        }
        Twinkles { anchors.fill: parent; visible: card.tier > 3 }
    }
    Title {
        id: amount
        objectName: "amount"
        x: Theme.space
        y: saleMarks.visible ? 254 : 270
        width: card.width - 2 * x
        height: 76
        size: 66
    }
    Item {
        id: saleMarks
        anchors.fill: parent
        visible: false

        BuyCoinSingleSale { id: sale; m_WasCoinsText: was; m_DiscountPercent: percent }

        Caption {
            id: was
            anchors.horizontalCenter: parent.horizontalCenter
            y: 328
            size: Theme.textTiny
            color: best.visible ? Theme.tones.gold.edge : Theme.inkSoft

            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 3; color: Theme.bad; opacity: 0.7 }
        }
        Slab {
            x: card.width - width + 14
            y: -14
            width: 136
            height: width
            radius: width / 2
            lip: 7
            rotation: 12
            tone: "danger"

            Title { id: percent; x: 16; y: 22; width: 114; height: 54; size: 42; tone: "danger" }
            Title { x: 18; y: 66; width: 100; height: 38; size: Theme.textTiny; minimumSize: 22; tone: "danger"; key: "shop_more" }
        }
    }
    Slab {
        id: button
        x: 36
        y: card.height - height - 20
        width: card.width - 2 * x
        height: 94
        tone: card.interactable ? "go" : "grey"

        Shine { anchors { fill: parent; margins: button.rim; bottomMargin: button.rim + button.lip } visible: best.visible || popular.visible }
        Title {
            id: price
            objectName: "price"
            anchors { fill: parent; margins: Theme.spaceSmall; topMargin: 0 }
            size: 52
            tone: button.tone
        }
    }
    Tag { id: best; objectName: "best"; tone: "pink"; key: "shop_best_value" }
    Tag { id: popular; objectName: "popular"; tone: "blue"; key: "shop_most_popular" }
}
