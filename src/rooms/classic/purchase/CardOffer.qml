import QtQuick
import Vantry

// So many cards, as a fan, with their price.
KitToggle {
    id: offer

    property int amount
    property alias tone: slab.tone

    objectName: "buy" + amount
    width: 236
    height: 390
    opacity: interactable || checked ? 1 : 0.5

    BuyCardButton { m_Amount: offer.amount; m_Price: price; m_Free: free; m_Corner: corner; m_Mark: tick }
    Slab { id: slab; anchors.fill: parent; lip: 14; radius: Theme.radius }
    Repeater {
        model: offer.amount

        Image {
            required property int index
            readonly property real spread: index - (offer.amount - 1) / 2

            x: (offer.width - width) / 2 + spread * 20
            y: 26
            width: 160
            height: width
            rotation: spread * 13
            source: "icons/card"
        }
    }
    Title { y: 176; width: parent.width; height: 104; size: 96; tone: slab.tone; text: offer.amount }
    Slab {
        x: 12
        y: 282
        width: parent.width - 2 * x
        height: 88

        Image { x: 10; y: 14; width: 52; height: width; visible: price.visible; source: "icons/coin" }
        Title { id: price; objectName: "price"; x: 62; width: parent.width - x - 12; height: 80; size: 48; tone: "go" }
        Title { id: free; objectName: "free"; x: 12; width: parent.width - 2 * x; height: 80; size: 48; tone: "go"; visible: false; key: "classic_free" }
    }
    Slab { id: corner; x: parent.width - 60; y: -20; width: 80; height: width; radius: width / 2; visible: false }
    Image { id: tick; anchors { fill: corner; margins: 18 } visible: false; source: "icons/check" }
}
