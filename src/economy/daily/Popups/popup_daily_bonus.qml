import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "daily_bonus_title"
    dark: true
    spacing: Theme.space
    popup: BasicPopup { m_OpenSound: "reward/sparkle" }
    behind: DailyBonusController {
        id: calendar
        m_DaysGroup: [d0.day, d1.day, d2.day, d3.day, d4.day, d5.day, d6.day]
        m_WeekPointGroup: [w0.week, w1.week, w2.week, w3.week]
        m_CollectBtn: collect
    }

    Caption { width: parent.width; light: true; key: "daily_bonus_text" }
    Column {
        objectName: "days"
        spacing: Theme.spaceSmall

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            CalendarDay { id: d0; objectName: "day_0" }
            CalendarDay { id: d1; objectName: "day_1" }
            CalendarDay { id: d2; objectName: "day_2" }
            CalendarDay { id: d3; objectName: "day_3" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            CalendarDay { id: d4; objectName: "day_4" }
            CalendarDay { id: d5; objectName: "day_5" }
            CalendarDay { id: d6; objectName: "day_6" }
        }
    }
    Well {
        width: parent.width
        height: 270
        dark: true

        Row {
            anchors.centerIn: parent
            spacing: 6

            WeekMilestone { id: w0; objectName: "week_0" }
            WeekMilestone { id: w1; objectName: "week_1" }
            WeekMilestone { id: w2; objectName: "week_2" }
            WeekMilestone { id: w3; objectName: "week_3" }
        }
    }
    GameButton { id: collect; objectName: "collect"; width: 560; tone: "go"; shining: true; key: "collect" }
}
