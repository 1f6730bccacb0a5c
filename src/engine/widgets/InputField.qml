import QtQuick
import Vantry

InputFieldBase {
    id: field

    property bool multiline: false
    /// The text key of the hint that shows while the field is empty.
    property alias placeholderKey: hint.key
    property alias placeholderColor: hint.color
    property alias color: editor.color
    property alias font: editor.font
    property real padding: 0
    readonly property alias editing: editor.activeFocus

    onTextChanged: if (editor.text !== text) { editor.text = text; editor.cursorPosition = text.length }
    onActivationWanted: editor.forceActiveFocus()

    Flickable {
        id: window
        anchors { fill: parent; leftMargin: field.padding; rightMargin: field.padding }
        z: 1
        clip: true
        interactive: false
        contentX: Math.max(0, editor.cursorRectangle.right + 4 - width)
        contentY: Math.max(0, editor.cursorRectangle.bottom - height)

        TextEdit {
            id: editor
            width: field.multiline ? window.width : Math.max(window.width, implicitWidth)
            height: Math.max(window.height, implicitHeight)
            topPadding: field.multiline ? field.padding : 0
            textFormat: TextEdit.PlainText
            wrapMode: field.multiline ? TextEdit.Wrap : TextEdit.NoWrap
            verticalAlignment: field.multiline ? TextEdit.AlignTop : TextEdit.AlignVCenter
            font { family: "Quicksand"; weight: Font.Bold; pixelSize: 44 }
            selectByMouse: true

            onTextChanged: field.text = field.multiline ? text : text.replace(/[\r\n]+/g, " ")
            onActiveFocusChanged: if (!activeFocus) field.finishEditing(false)
            onVisibleChanged: if (!visible) focus = false
            Keys.onPressed: event => {
                event.accepted = !field.multiline && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                if (event.accepted)
                    field.finishEditing(true)
            }
        }
        Label {
            id: hint
            y: editor.topPadding
            width: window.width
            height: field.multiline ? implicitHeight : window.height
            visible: field.text === ""
            horizontalAlignment: Qt.AlignLeft
            size: editor.font.pixelSize
            color: editor.color
            opacity: 0.5
        }
    }
}
