import QtQuick
import Vantry

PopupWindow {
    id: window

    popup: PopupSuggestion {
        m_PopupCloseBtn: window.closeButton
        m_InputView: input
        m_EmailInputField: email
        m_MsgInputFieldObj: message
        m_MsgInputField: message
        m_SuccessView: success
        m_FailView: failure
        m_SendBtn: send
        m_CloseBtn: done
    }
    titleKey: "suggestion_title"
    spacing: Theme.space

    Column {
        id: input
        objectName: "input"
        width: parent.width
        spacing: Theme.space

        Showpiece { anchors.horizontalCenter: parent.horizontalCenter; width: 240; source: "icons/chat" }
        Caption { width: parent.width; key: "suggestion_intro" }
        Caption { width: parent.width; size: Theme.textSmall; strong: true; horizontalAlignment: Text.AlignLeft; key: "suggestion_email_label" }
        TextBox { id: email; objectName: "email"; width: parent.width; characterLimit: 254; placeholderKey: "suggestion_email_hint" }
        Caption { width: parent.width; size: Theme.textSmall; strong: true; horizontalAlignment: Text.AlignLeft; key: "suggestion_message_label" }
        TextBox {
            id: message
            objectName: "message"
            width: parent.width
            height: 400
            multiline: true
            characterLimit: 2000
            placeholderKey: "suggestion_message_hint"
        }
    }
    Column {
        id: success
        objectName: "success"
        width: parent.width
        spacing: Theme.space

        Showpiece { anchors.horizontalCenter: parent.horizontalCenter; width: 300; source: "icons/check"; radiant: true }
        Caption { width: parent.width; key: "suggestion_thanks" }
    }
    Column {
        id: failure
        objectName: "failure"
        width: parent.width
        spacing: Theme.space

        Showpiece { anchors.horizontalCenter: parent.horizontalCenter; width: 300; source: "icons/warning" }
        Caption { width: parent.width; key: "suggestion_failed" }
    }
    GameButton { id: send; objectName: "send"; width: 520; tone: "go"; icon: "icons/send"; key: "suggestion_send" }
    GameButton { id: done; objectName: "done"; width: 400; tone: "violet"; key: "suggestion_close" }
}
