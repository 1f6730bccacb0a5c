import QtQuick
import Vantry

PopupWindow {
    id: window

    readonly property VOSource voice: VOSource {}
    // Each kind of news has its picture: the warning sign, or a white glyph on a disc of its tone.
    readonly property var pictures: ({
        "warning": ["icons/warning", ""],
        "exit_game_title": ["icons/home", "danger"],
        "connection_error_title": ["icons/no_connection", "orange"],
        "no_connection_title": ["icons/no_connection", "orange"],
        "gerneral_error_message_title": ["icons/warning", ""],
        "purchase_error_title": ["icons/warning", ""],
        "purchase_fail_title": ["icons/cart", "gold"],
        "purchase_canceled_title": ["icons/cart", "gold"],
        "logout_body": ["icons/person", "violet"],
        "setting_logout_title": ["icons/person", "violet"],
        "delete_user_title": ["icons/warning", ""],
        "update_game_title": ["icons/refresh", "blue"]
    })
    readonly property var picture: pictures[dialog.titleKey] || ["icons/info", "blue"]
    // A question that leaves does not offer its way out in green.
    readonly property bool leaves: ["back_to_lobby_warning", "back_to_lobby_question", "exit_game_message",
                                    "setting_logout_msg", "exit_club", "close_club"].indexOf(dialog.messageKey) >= 0
    // Nor does one whose other answer destroys: that one is red.
    readonly property bool destroys: ["delete_user_message"].indexOf(dialog.messageKey) >= 0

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
        id: sign
        objectName: "picture"
        width: 170
        height: width
        visible: window.picture[1] === ""
        source: visible ? window.picture[0] : ""

        PopIn { target: sign; delay: 120 }
    }
    Medallion {
        id: glyph
        objectName: "glyph"
        width: 170
        visible: !sign.visible
        icon: visible ? window.picture[0] : ""
        tone: window.picture[1] || "blue"

        PopIn { target: glyph; delay: 120 }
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
            tone: window.destroys ? "danger" : "violet"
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
