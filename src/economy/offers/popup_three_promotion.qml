import QtQuick
import Vantry

// The three-offer. Its bundle gives the picture at its top.
PopupWindow {
    id: window

    property string art: "icons/gift"

    titleKey: "three_po_title"
    tone: "blue"
    dark: true
    spacing: Theme.space
    popup: ThreePromotionPopupView {
        timeText: time
        m_CloseButton: window.closeButton
        superOfferItems: [first.cell, second.cell, third.cell]
    }

    component Choice: Item {
        id: choice

        required property int number
        readonly property alias cell: cell

        width: 290
        height: 600
        objectName: "choice"

        ThreePoItem {
            id: cell
            m_Msg: message
            m_BuyMsg: buy.label
            m_BuyButton: buy
            m_RewardTextGroup: rewards.avatar
        }

        Plate { anchors.fill: parent; dark: true; highlighted: choice.number === 2 }
        Glow { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } width: 260 }
        Image {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
            width: 160
            height: 160
            source: choice.number === 3 ? "icons/coins_6" : choice.number === 2 ? "icons/coins_4" : "icons/coins_2"
        }
        RewardStrip {
            id: rewards
            anchors { top: parent.top; topMargin: 214 }
            width: parent.width - 20
            x: 10
            size: 44
        }
        Caption {
            id: message
            objectName: "message"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: buy.top; bottomMargin: 10 }
            width: parent.width - 40
            height: 100
            light: true
            visible: false
        }
        GameButton {
            id: buy
            objectName: "buy"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            width: parent.width - 36
            height: 120
            textSize: 40
            tone: "go"
        }
    }

    Showpiece { width: 280; source: window.art; radiant: true }
    Title { id: time; objectName: "time"; width: window.contentWidth; height: 70; size: 52; tone: "pink" }
    Row {
        spacing: 26

        Choice { id: first; number: 1 }
        Choice { id: second; number: 2 }
        Choice { id: third; number: 3 }
    }
}
