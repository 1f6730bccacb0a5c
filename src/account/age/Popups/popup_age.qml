import QtQuick
import Vantry

PopupWindow {
    id: window

    popup: AgePopup {
        m_InputView: entry
        m_Year: year.dropdown
        m_Month: month.dropdown
        m_Day: day.dropdown
        m_ConfirmBtn: confirm
        m_TextTip: tip
        m_CountDownView: counting
        m_TextTimer: timer
        m_LogoutBtn: logout
    }
    titleKey: "age_title"
    closable: false

    Showpiece { width: 260; source: "icons/calendar" }
    Column {
        id: entry
        objectName: "entry"
        width: parent.width
        spacing: Theme.space

        Caption { width: parent.width; key: "age_question" }
        Row {
            spacing: (parent.width - year.width - month.width - day.width) / 2

            SingleDropdown { id: year; objectName: "year"; width: 240 }
            SingleDropdown { id: month; objectName: "month"; width: 360 }
            SingleDropdown { id: day; objectName: "day"; width: 236 }
        }
        Caption { id: tip; objectName: "tip"; width: parent.width; size: Theme.textSmall; color: Theme.bad; key: "age_refused" }
        GameButton {
            id: confirm
            objectName: "confirm"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520
            key: "age_confirm"
        }
    }
    Column {
        id: counting
        objectName: "counting"
        width: parent.width
        spacing: Theme.space

        Caption { width: parent.width; key: "age_locked" }
        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 720
            height: 130

            Title { id: timer; objectName: "timer"; anchors.centerIn: parent; width: parent.width - Theme.spaceLarge; size: Theme.textLarge }
        }
    }
    GameButton { id: logout; objectName: "logout"; width: 400; tone: "danger"; key: "age_logout" }
}
