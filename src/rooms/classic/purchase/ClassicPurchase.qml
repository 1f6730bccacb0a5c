import QtQuick
import Vantry

// The choice of a stake and of a number of cards, and then the wait for the round.
Panel {
    id: panel

    property var multiples: []
    readonly property alias view: behaviour
    readonly property var piles: multiples.map((multiple, step) => "icons/coins_" + (step + 1))
    readonly property int step: Math.max(0, piles.indexOf(pile.source))
    readonly property bool bought: !offers.visible
    readonly property bool counting: Number(tips.text) > 0

    objectName: "purchase"
    width: 1085
    height: 1040
    dark: true

    BuyCardView {
        id: behaviour
        m_Title: heading.label
        m_Tips: tips
        m_PrizeText: prize.label
        m_CancelBtn: cancel
        m_MultipleMinus: less
        m_MultiplePlus: more
        m_MultipleBar: pile
        m_MultipleBarSprites: panel.piles
        m_CardsGroup: offers
        m_TimerBG: timer
        m_MultiplesUI: stake
        m_FreeCardObj: freeCards
        m_FreeCardMarkObj: freeStock
        m_FreeCardIconObj: freeHere
        m_FreeCardCountText: freeCount
    }
    Ribbon { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: -84; width: 940; height: 130 }

    Item {
        id: offers
        y: 96
        width: parent.width

        Title { x: 270; width: parent.width - 2 * x; height: 90; size: Theme.textLarge; key: "classic_pick_cards" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            spacing: 14

            CardOffer { amount: 1; tone: "blue" }
            CardOffer { amount: 2; tone: "pink" }
            CardOffer { amount: 3; tone: "orange" }
            CardOffer { amount: 4; tone: "gold" }
        }
    }
    Item {
        id: freeCards
        x: 50
        y: offers.y

        Row {
            id: freeStock
            objectName: "freeCards"
            visible: false

            Image { width: 90; height: width; source: "icons/ticket"; Glow { id: freeHere; z: -1; anchors.centerIn: parent; width: 220 } }
            Title { id: freeCount; width: 120; height: 90; size: Theme.textBody; golden: freeHere.visible }
        }
    }

    Well { id: timer; x: 50; y: 120; width: parent.width - 2 * x; height: 210; dark: true; visible: false }
    // Small beside the heading while the player chooses, and large afterwards.
    Row {
        x: panel.bought ? (panel.width - width) / 2 : panel.width - width - 60
        y: (panel.bought ? timer.y + timer.height / 2 : offers.y + 45) - height / 2
        spacing: panel.bought ? Theme.space : 6
        opacity: panel.counting || panel.bought && tips.text !== "0" ? 1 : 0

        Image { anchors.verticalCenter: parent.verticalCenter; width: panel.bought ? 150 : 80; height: width; source: "icons/clock" }
        Title {
            id: tips
            objectName: "countdown"
            width: !panel.bought ? 80 : panel.counting ? 200 : 720
            height: 180
            wrap: !panel.counting
            golden: panel.counting
            size: panel.bought && panel.counting ? 150 : Theme.textLarge
            onTextChanged: if (panel.bought && Number(text) > 0) { beat.restart(); Theme.sounds.play(Number(text) <= 3 ? "room/countdown" : "") }

            NumberAnimation { id: beat; target: tips; property: "scale"; from: 1.4; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
        }
    }

    Item {
        y: 30
        width: parent.width
        height: parent.height

        Item {
            id: stake
            x: 50
            y: 590
            width: parent.width - 2 * x
            height: 360

            Plate { anchors.fill: parent; radius: Theme.radiusLarge - 16 }
            IconButton { id: less; objectName: "less"; x: 24; y: 110; width: 136; icon: "icons/minus"; tone: "blue"; visible: !panel.bought }
            IconButton { id: more; objectName: "more"; x: parent.width - width - less.x; y: less.y; width: less.width; icon: "icons/plus"; tone: "blue"; visible: !panel.bought }
            Image { id: pile; x: 172; y: 24; width: 240; height: width; onSourceChanged: swell.restart() }
            NumberAnimation { id: swell; targets: [pile, prize]; property: "scale"; from: 1.3; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
            Caption { x: 410; y: 44; width: 410; height: 70; wrap: false; key: panel.bought ? "classic_win_up_to" : "classic_bingo_pays" }
            IconNumber { id: prize; objectName: "bingoPrize"; x: 615 - width / 2; y: 120; size: text.length > 5 ? 76 : 100; golden: true }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 268
                spacing: 10

                Repeater {
                    model: panel.multiples.length

                    Badge {
                        required property int index

                        width: 118
                        height: 62
                        tone: index <= panel.step ? "gold" : "grey"
                        scale: index === panel.step ? 1.14 : 0.92
                        text: "x" + panel.multiples[index]
                    }
                }
            }
        }
    }
    GameButton { id: cancel; objectName: "cancel"; anchors.horizontalCenter: parent.horizontalCenter; y: 820; tone: "danger"; visible: false; key: "cancel" }
}
