import QtQuick
import Vantry

PopupWindow {
    id: window

    readonly property VOSource voice: VOSource {}

    // The buttons are the ways out. A dialog without any closes by a tap beside it or the back key.
    closable: false
    popup: TextDialoguePopup {
        m_TitleText: window.titleLabel
        m_MsgText: message
        m_YesBtn: yes
        m_YesBtnText: yes.label
        m_NoBtn: no
        m_NoBtnText: no.label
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
        }
    }
}
