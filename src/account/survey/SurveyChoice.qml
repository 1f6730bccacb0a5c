import QtQuick
import Vantry

// An option of a survey question: a box to tick, or with `round` one of a group.
KitToggle {
    id: choice

    property bool round: false

    objectName: "option"
    width: parent ? parent.width : 800
    height: Math.max(Theme.tapSize, label.implicitHeight + Theme.spaceSmall)

    SurveyOptionView { m_Toggle: choice; m_Label: label }

    CheckBox {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        enabled: false
        round: choice.round
        checked: choice.checked
    }
    Caption {
        id: label
        anchors { left: mark.right; right: parent.right; leftMargin: Theme.space; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Qt.AlignLeft
    }
}
