import QtQuick
import Vantry

// One day of the calendar: a plate whose face says whether the day is past, today or still to come.
Item {
    id: tile

    readonly property alias day: behaviour

    width: 200
    height: 250

    DailyBonusDay {
        id: behaviour
        m_DayBg: plain
        m_DayText: plainText
        m_TodayBg: today
        m_TodayText: todayText
        m_BeforeTodayBg: later
        m_BeforeTodayText: laterText
        m_RewardIron: icon
        m_RewardsText: reward
        m_CollectedImage: collected
    }

    // A day gone by sinks into the panel, still named, under its check.
    Well {
        anchors.fill: parent
        dark: true

        Image { id: plain; anchors.fill: parent }
        Label { id: plainText; anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter } width: parent.width - 20; height: 46; size: Theme.textTiny; color: Theme.lightSoft; horizontalAlignment: Text.AlignHCenter }
    }
    Plate {
        id: later
        anchors.fill: parent
        visible: false

        Label { id: laterText; anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter } width: parent.width - 20; height: 46; size: Theme.textTiny; color: Theme.ink; horizontalAlignment: Text.AlignHCenter }
    }
    Plate {
        id: today
        anchors.fill: parent
        highlighted: true
        visible: false

        Glow { anchors.centerIn: parent; width: parent.width * 1.4; color: Theme.goldLight }
        Title { id: todayText; anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter } width: parent.width - 16; height: 50; size: Theme.textTiny; golden: true }
    }
    Image { id: icon; anchors { centerIn: parent; verticalCenterOffset: 4 } width: 104; height: 104; source: "icons/coins_2" }
    Label {
        id: reward
        objectName: "reward"
        anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 16
        height: 48
        size: Theme.textTiny
        color: later.visible || today.visible ? Theme.ink : Theme.lightSoft
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        id: collected
        objectName: "collected"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim; opacity: 0.55 }
        Image { anchors.centerIn: parent; width: 110; height: 110; source: "icons/check"; color: Theme.good }
    }
}
