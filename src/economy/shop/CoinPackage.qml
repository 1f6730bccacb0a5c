import QtQuick
import Vantry

// One card of the coin shop. All of it is the buy button.
//
// The card's looks, behind its texts, are made in turns while the shop opens: it stays hidden until its turn to pop in
// comes, after theirs. Those of a mark that is hidden are made when it is first shown.
Tappable {
    id: card

    // From 1, the cheapest, to 6.
    required property int tier
    readonly property alias row: row

    // Fills its parent with a copy of the component, made in its turn.
    component Looks: Item {
        id: looks

        default property Component look

        anchors.fill: parent

        MadeInTurn { m_Template: looks.look }
    }
    // It stops short of the discount's disc; a longer text shrinks.
    component Tag: Item {
        id: tag

        property string tone
        property string key

        x: -10
        y: -24
        visible: false

        Looks { Badge { width: Math.min(implicitWidth, 320); tone: tag.tone; key: tag.key } }
    }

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

    Looks { Plate { anchors.fill: parent; highlighted: best.visible } }
    Item {
        x: (card.width - width) / 2
        y: 26
        width: 246
        height: 236
        visible: card.interactable

        Looks { Glow { anchors.centerIn: parent; width: 400; height: 290; color: best.visible ? Theme.light : Theme.gold } }
        Image {
            id: pile
            anchors.centerIn: parent
            width: parent.width
            height: width
            source: "icons/coins_" + card.tier
        }
        Looks { visible: card.tier > 3; Twinkles { anchors.fill: parent } }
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
        Item {
            x: card.width - width + 14
            y: -14
            width: 136
            height: width
            rotation: 12

            Looks { Slab { anchors.fill: parent; radius: width / 2; lip: 7; tone: "danger" } }
            Title { id: percent; x: 16; y: 22; width: 114; height: 54; size: 42; tone: "danger" }
            Title { x: 18; y: 66; width: 100; height: 38; size: Theme.textTiny; minimumSize: 22; tone: "danger"; key: "shop_more" }
        }
    }
    Item {
        id: button

        readonly property string tone: card.interactable ? "go" : "grey"

        x: 36
        y: card.height - height - 20
        width: card.width - 2 * x
        height: 94

        Looks {
            Slab {
                id: slab
                anchors.fill: parent
                tone: button.tone

                Shine { anchors { fill: parent; margins: slab.rim; bottomMargin: slab.rim + slab.lip } visible: best.visible || popular.visible }
            }
        }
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
