import QtQuick
import Vantry

// The free wheel that ends each cycle of the hourly bonus, and wheels that were given. One spin; the server picks.
Item {
    id: root

    anchors.fill: parent

    BasicPopup { m_AllowBackgroundClose: false }
    WheelController {
        id: controller
        m_PrizeViewPresenter: prize.presenter
        m_Prize: prize
        m_CoinPrizeAmount: prize.amount
        m_MusicSource: voice
        m_WinStopSound: "reward/win"
        m_SpinSound: "reward/wheel_spin"
        m_LightsSwitchedOn: "reward/sparkle"
        m_ElementsAppear: "ui/whoosh"
        m_WinScreenMusic: "reward/purchase"
        m_CoinsFall: "reward/coins_fly"
        m_LobbyMusic: "music/lobby"
    }
    VOSource { id: voice }
    WheelScreenViewPresenter { m_OtherObjects: [raysGroup, headingGroup] }
    PointerArea { anchors.fill: parent }

    Item {
        anchors.fill: parent
        Group { id: raysGroup }
        Rays { x: wheel.x + (wheel.width - width) / 2; y: wheel.y + (wheel.height - height) / 2; width: 1500; opacity: 0.7 }
        Twinkles { anchors.fill: parent }
    }
    Item {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: wheel.y - 330
        width: 900
        height: 250

        Group { id: headingGroup }
        Ribbon { id: title; anchors.horizontalCenter: parent.horizontalCenter; width: 880; height: 170; tone: "violet"; key: "hourly_wheel_title" }
        Title { anchors { top: title.bottom; topMargin: 10; horizontalCenter: parent.horizontalCenter } width: 900; size: Theme.textBody; key: "hourly_wheel_text" }
    }
    WheelFace {
        id: wheel
        objectName: "wheel"
        x: (parent.width - width) / 2
        y: Math.max(420, (parent.height - height) / 2 - 60)
        width: 960

        Image {
            id: disc
            objectName: "wheel_disc"
            anchors.fill: parent
            source: "wheel/disc"

            HourlyWheelScript {
                id: script
                m_Font: Component { WheelLabel {} }
                m_Stopper: wheel.stopper
                m_LabelDistanceFromCenter: 268
                m_LableSize: Qt.vector2d(250, 76)
                m_ResizeTextMinSize: 34
                m_ResizeTextMaxSize: 60
            }
            Image { anchors.fill: parent; source: "wheel/pegs"; z: 1 }
        }
        Tappable { anchors.fill: parent; onClicked: script.CompleteSpinAni() }
    }
    GameButton {
        id: spin
        objectName: "spin"
        anchors.horizontalCenter: parent.horizontalCenter
        y: wheel.y + wheel.height + 90
        width: 620
        height: 190
        shining: true
        key: "wheel_spin"
        opacity: controller.spinAsked ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        onClicked: controller.OnSpinClick()
    }
    // A spin whose answer is late can be left: what the server paid counts when the answer comes. It stands where
    // the spin button was, clear of the heading.
    IconButton {
        objectName: "leave_spin"
        anchors.horizontalCenter: parent.horizontalCenter
        y: spin.y + (spin.height - height) / 2
        tone: "danger"
        icon: "icons/close"
        visible: controller.answerIsLate
        onClicked: controller.ClosePopup()
    }
    WheelPrize {
        id: prize
        visible: false
        onCollectClicked: controller.OnCollect()
    }
}
