import QtQuick
import Vantry

PopupWindow {
    id: window

    readonly property VOSource voice: VOSource {}
    // Each kind of news has its picture, and a question that leaves does not offer its way out in green.
    readonly property var pictures: ({
        "warning": "icons/warning",
        "exit_game_title": "icons/home",
        "connection_error_title": "icons/no_connection",
        "no_connection_title": "icons/no_connection",
        "gerneral_error_message_title": "icons/warning",
        "purchase_error_title": "icons/warning",
        "purchase_fail_title": "icons/cart",
        "purchase_canceled_title": "icons/cart",
        "logout_body": "icons/person",
        "update_game_title": "icons/refresh"
    })
    readonly property bool leaves: ["back_to_lobby_warning", "back_to_lobby_question", "exit_game_message"]
                                   .indexOf(dialog.messageKey) >= 0

    // The buttons are the ways out. A dialog without any closes by a tap beside it or the back key.
    closable: false
    popup: TextDialoguePopup {
        id: dialog
        m_TitleText: window.titleLabel
        m_MsgText: message
        m_YesBtn: yes
        m_YesBtnText: yes.label
        m_NoBtn: no
        m_NoBtnText: no.label
    }

    Image {
        id: picture
        objectName: "picture"
        width: 170
        height: width
        source: window.pictures[dialog.titleKey] || "icons/info"

        PopIn { target: picture; delay: 120 }
    }
    Caption {
        id: message
        objectName: "message"
        width: parent.width
        height: text ? Math.max(200, Math.min(implicitHeight + Theme.space, 1100)) : 0
        size: 50
    }
    Row {
        spacing: Theme.radius

        GameButton {
            id: no
            objectName: "no"
            width: 400
            visible: false
            tone: "violet"
        }
        GameButton {
            id: yes
            objectName: "yes"
            width: no.visible ? 400 : 520
            visible: false
            tone: window.leaves ? "danger" : "go"
        }
    }
}
