import QtQuick
import Vantry

// The rolling offer. Its bundle gives the picture at its top.
PopupWindow {
    id: window

    property string art: "icons/chest"

    titleKey: "super_offer_title"
    tone: "orange"
    dark: true
    spacing: Theme.space
    popup: SuperOfferPopupView {
        timeBg: time
        timeText: time.label
        closeButton: window.closeButton
        superOfferItems: [first.cell, second.cell, third.cell]
    }

    component Step: Item {
        id: step

        required property int number
        readonly property alias cell: cell

        width: 290
        height: 640

        SuperOfferItem {
            id: cell
            m_ContentObj: content
            m_CompleteObj: complete
            m_Msg: message
            m_Lock: lock
            m_BgReward: rewardLight
            m_RewardTextGroup: rewards.avatar
            m_BuyButton: buy
            m_BuyMsg: buy.label
            m_PreviousPriceText: previous
        }

        objectName: "step"

        Plate { anchors.fill: parent; dark: true }
        Badge {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            height: 70
            tone: "orange"
            text: String(step.number)
        }
        Item {
            id: content
            anchors.fill: parent

            Glow { id: rewardLight; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } width: 260 }
            Image {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 }
                width: 150
                height: 150
                source: step.number === 3 ? "icons/coins_5" : step.number === 2 ? "icons/coins_3" : "icons/coins_1"
            }
            RewardStrip {
                id: rewards
                anchors { top: parent.top; topMargin: 216 }
                width: parent.width - 20
                x: 10
                size: 44
            }
            Caption {
                id: message
                objectName: "message"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 }
                width: parent.width - 40
                height: 180
                light: true
                visible: false
            }
            Caption {
                id: previous
                objectName: "previous_price"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: buy.top; bottomMargin: 6 }
                width: parent.width - 40
                height: 44
                size: Theme.textTiny
                light: true
                soft: true

                Rectangle { anchors.centerIn: parent; width: parent.implicitWidth * 0.6; height: 4; color: Theme.bad; rotation: -8 }
            }
            GameButton {
                id: buy
                objectName: "buy"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                width: parent.width - 36
                height: 120
                textSize: 40
                tone: "gold"
            }
        }
        Item {
            id: complete
            objectName: "bought"
            anchors.fill: parent
            visible: false

            Image { anchors.centerIn: parent; anchors.verticalCenterOffset: -50; width: 170; height: 170; source: "icons/check" }
            Title { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 } width: parent.width - 30; height: 70; size: 48; golden: true; key: "super_offer_bought" }
        }
        Rectangle {
            id: lock
            objectName: "lock"
            anchors.fill: parent
            radius: Theme.radius
            color: "#99140a33"
            visible: false

            Image { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 } width: 130; height: 130; source: "icons/lock" }
        }
    }

    Showpiece { width: 300; source: window.art; radiant: true }
    Badge {
        id: time
        objectName: "time"
        height: 70
        tone: "pink"
    }
    Row {
        spacing: 26

        Step { id: first; number: 1 }
        Step { id: second; number: 2 }
        Step { id: third; number: 3 }
    }
}
