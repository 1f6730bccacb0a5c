import QtQuick
import Vantry

// The prize screen over a wheel: the banner drops, the coins pile up, the amount counts in, then the collect button.
Item {
    id: prize

    property alias presenter: presenter
    property alias amount: amount.label
    signal collectClicked()

    anchors.fill: parent

    WheelPrizeViewPresenter {
        id: presenter
        m_ClothObject: cloth
        m_CoinsObject: coins
        m_WinText: winText
        m_CollectButton: collectGroup
    }
    PointerArea { anchors.fill: parent }
    Rectangle {
        id: dim
        anchors.fill: parent
        color: Theme.scrim
        NumberAnimation on opacity { from: 0; to: 1; duration: 500; running: prize.visible }
    }
    Item {
        id: cloth
        anchors.fill: parent

        AnimationEvent { id: clothDone }
        Rays { id: rays; anchors.centerIn: parent; anchors.verticalCenterOffset: -40; width: 1300; opacity: 0 }
        Confetti { automatic: true }
        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.5 - 520
            width: 860
            height: 170
            tone: "gold"
            key: "wheel_prize_title"
        }
        SequentialAnimation {
            running: cloth.visible
            ParallelAnimation {
                NumberAnimation { target: ribbon; property: "scale"; from: 0.2; to: 1; duration: 450; easing.type: Easing.OutBack }
                NumberAnimation { target: rays; property: "opacity"; from: 0; to: 0.9; duration: 450 }
            }
            ScriptAction { script: clothDone.OnAnimationFinish() }
        }
    }
    Item {
        id: coins
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -120
        width: 460
        height: width

        AnimationEvent { id: coinsDone }
        Burst { anchors.centerIn: parent; automatic: true; reach: 420; count: 20; pictures: ["icons/coin", "fx/star", "fx/sparkle"] }
        Image { id: pile; anchors.fill: parent; source: "icons/coins_6" }
        SequentialAnimation {
            running: coins.visible
            NumberAnimation { target: pile; property: "scale"; from: 0; to: 1; duration: 420; easing.type: Easing.OutBack }
            ScriptAction { script: coinsDone.OnAnimationFinish() }
        }
    }
    Item {
        id: winText
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.5 + 150
        width: parent.width
        height: 160

        AnimationEvent { id: textDone }
        IconNumber { id: amount; objectName: "prize_amount"; anchors.centerIn: parent; icon: "icons/coin"; size: 130; golden: true }
        SequentialAnimation {
            running: winText.visible
            NumberAnimation { target: amount; property: "scale"; from: 2; to: 1; duration: 380; easing.type: Easing.OutBack }
            ScriptAction { script: textDone.OnAnimationFinish() }
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.5 + 440
        width: 620
        height: 190

        Item {
            id: collectGroupItem
            anchors.fill: parent
            Group { id: collectGroup }
            GameButton {
                objectName: "collect"
                anchors.fill: parent
                shining: true
                key: "collect"
                onClicked: prize.collectClicked()
            }
        }
    }
}
