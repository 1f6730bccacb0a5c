import QtQuick
import Vantry

PopupWindow {
    id: window

    popup: PopupBlockPurchase {
        m_EmailInput: email
        m_ContentInput: message
        m_SupportDeskTemplate: "support_desk"
        m_ErrorMsg: notice
    }
    titleKey: "purchase_blocked_title"
    tone: "danger"
    spacing: Theme.space

    Showpiece { width: 240; source: "icons/lock" }
    Caption { id: notice; width: parent.width; key: "purchase_blocked_text" }
    Caption { width: parent.width; size: Theme.textSmall; strong: true; horizontalAlignment: Text.AlignLeft; key: "support_email_label" }
    TextBox { id: email; objectName: "email"; width: parent.width; characterLimit: 254; placeholderKey: "support_email_hint" }
    Caption { width: parent.width; size: Theme.textSmall; strong: true; horizontalAlignment: Text.AlignLeft; key: "support_message_label" }
    TextBox {
        id: message
        objectName: "message"
        width: parent.width
        height: 300
        multiline: true
        characterLimit: 4000
        placeholderKey: "support_message_hint"
    }
    GameButton { objectName: "send"; width: 520; tone: "go"; icon: "icons/send"; key: "support_send"; onClicked: window.popup.OnClickSend() }
}
