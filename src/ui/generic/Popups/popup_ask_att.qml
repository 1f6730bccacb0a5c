import QtQuick
import Vantry

PopupWindow {
    popup: AskATTPopup { m_ContinueBtn: proceed; m_CancelBtn: cancel }
    titleKey: "ask_att_title"
    closable: false

    Showpiece { source: "icons/gift" }
    Caption { width: parent.width; key: "ask_att_message" }
    Row {
        spacing: Theme.radius

        GameButton { id: cancel; objectName: "cancel"; width: 400; tone: "violet"; key: "cancel" }
        GameButton { id: proceed; objectName: "continue"; width: 400; key: "continue" }
    }
}
