import QtQuick
import Vantry

// The hourly bonus at the top of the lobby's right edge: a turning wheel over the countdown and its collects, or a
// collect or spin button when the time has come, and beside it the way to the paid wheel.
Item {
    id: widget

    objectName: "hourly_bonus"
    width: 250
    height: 340

    HourlyBonusController { id: controller }
    HourlyBonusViewPresentor {
        id: view
        m_CollectButton: collectFace
        m_TimerButton: timerFace
        m_SpinButton: spinFace
        m_DayIndicatorParent: days
        m_Wheel: wheelIcon
        m_PaidWheelButton: paid
    }

    Item {
        id: medallion
        anchors.horizontalCenter: parent.horizontalCenter
        width: 190
        height: width

        Image { anchors.fill: parent; anchors.margins: -40; source: "fx/glow_gold"; opacity: 0.8 }
        Image { anchors.fill: parent; source: "kit/disc"; color: Theme.violetDark }
        Image { anchors.fill: parent; source: "kit/ring"; color: Theme.gold }
        Image { id: wheelIcon; anchors.fill: parent; anchors.margins: 14; source: "icons/wheel" }
        transform: Bob { target: medallion; travel: 4 }
    }
    // Shown with the countdown; the day indicators hand themselves to the view as they are made.
    MadeWhenShown {
        id: days
        objectName: "hourly_days"
        anchors { horizontalCenter: parent.horizontalCenter; top: medallion.bottom; topMargin: 4 }
        width: 170
        height: 50
        visible: false

        Row {
            spacing: 10

            DayIndicator { objectName: "day_1"; dayNumber: 1 }
            DayIndicator { objectName: "day_2"; dayNumber: 2 }
            DayIndicator { objectName: "day_3"; dayNumber: 3 }
        }
    }
    Item {
        id: timerHolder
        anchors { horizontalCenter: parent.horizontalCenter; top: days.bottom; topMargin: 4 }
        width: parent.width
        height: 72

        WheelTimerViewPresentor { id: timerFace; timer: countdown }
        Slab { anchors.fill: parent; tone: "violet"; radius: height / 2 }
        Title { id: countdown; objectName: "hourly_timer"; anchors.fill: parent; anchors.margins: 8; size: 44 }
    }
    GameButton {
        id: collect
        objectName: "hourly_collect"
        anchors { horizontalCenter: parent.horizontalCenter; top: medallion.bottom; topMargin: 6 }
        width: parent.width
        height: 112
        shining: true
        icon: "icons/coin"
        textSize: 44
        key: "hourly_collect"
        onClicked: controller.OnHourlyCollect()

        WheelCollectViewPresentor { id: collectFace }
        Pulse { target: collect }
    }
    // Only the end of a cycle of collects brings the spin button, which is made when it first comes.
    Item {
        id: spin
        objectName: "hourly_spin"
        anchors { horizontalCenter: parent.horizontalCenter; top: medallion.bottom; topMargin: 6 }
        width: parent.width
        height: 112
        visible: false

        WheelSpinViewPresentor { id: spinFace }
        MadeWhenShown {
            anchors.fill: parent

            GameButton {
                id: spinButton
                tone: "gold"
                shining: true
                textSize: 44
                key: "hourly_spin"
                onClicked: controller.OnWheelSpin()

                Image {
                    id: spinIcon
                    x: -30
                    y: -30
                    width: 80
                    height: width
                    source: "icons/wheel"
                    Component.onCompleted: view.turnForEver(spinIcon)
                }
                Pulse { target: spinButton }
            }
        }
    }
    IconButton {
        id: paid
        objectName: "paid_wheel"
        anchors { right: medallion.right; top: medallion.top; rightMargin: -34; topMargin: -10 }
        width: 110
        tone: "pink"
        icon: "icons/gem"
        iconSize: 62
        onClicked: controller.OnShowPurchase()
    }
}
