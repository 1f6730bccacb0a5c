import QtQuick
import Vantry

// One question of the survey, with its options below it.
Column {
    id: row

    readonly property Component radio: SurveyChoice { round: true }
    readonly property Component box: SurveyChoice {}

    objectName: "survey_question"
    width: 800
    spacing: Theme.spaceSmall

    Question { m_SingleOption: row.radio; m_MultipleOption: row.box; m_Question: title; m_InputField: answer; m_OptionParent: options }
    ToggleGroup {}

    Caption { id: title; objectName: "question"; width: parent.width; strong: true; horizontalAlignment: Qt.AlignLeft }
    Column { id: options; width: parent.width }
    TextBox {
        id: answer
        objectName: "answer"
        visible: false
        width: parent.width
        height: 220
        multiline: true
        characterLimit: 1000
        placeholderKey: "survey_answer_hint"
    }
}
