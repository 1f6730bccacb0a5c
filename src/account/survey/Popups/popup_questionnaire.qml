import QtQuick
import Vantry

PopupWindow {
    id: window

    popup: SurveyPopup { m_QuestionParent: list; m_QuestionTemplate: "survey_question" }
    titleKey: "survey_title"
    spacing: Theme.space

    Showpiece { width: 220; source: "icons/edit" }
    Caption { width: parent.width; key: "survey_intro" }
    Well {
        width: parent.width
        height: 820

        ScrollView {
            id: scroll
            anchors { fill: parent; margins: Theme.spaceSmall }
            contentHeight: list.height + 2 * list.y

            Column { id: list; x: Theme.space; y: Theme.space; width: scroll.width - 2 * x; spacing: Theme.spaceLarge }
        }
    }
    // With nothing answered it sends nothing, and shakes its head.
    GameButton { id: submit; objectName: "submit"; width: 520; key: "survey_submit"; onClicked: if (!window.popup.SubmitAnswers()) submit.refused() }
}
