import QtQuick
import Vantry

// The clubs explained: questions that open to their answers, one at a time, and the videos.
Item {
    id: page
    objectName: "infoPage"

    function open() { visible = true }

    UIClubInfoPage {
        m_QuestionParent: questions
        m_QuestionTemplate: Component {
            Tappable {
                id: row
                objectName: "question"
                width: questions.width
                height: 130
                clip: true

                UIClubQuestion { m_Question: question; m_Answer: answer; m_Arrow: arrow; m_Button: row }
                Plate { anchors.fill: parent }
                Caption { id: question; objectName: "questionText"; x: Theme.space; y: 20; width: parent.width - 160; height: 90; strong: true; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft }
                Image { id: arrow; anchors { right: parent.right; rightMargin: Theme.space } y: 30; width: 70; height: 70; source: "icons/arrow_down"; color: Theme.inkSoft }
                Caption { id: answer; objectName: "answerText"; x: Theme.space; y: 120; width: parent.width - 2 * Theme.space; soft: true; size: Theme.textTiny; horizontalAlignment: Qt.AlignLeft }
            }
        }
        m_VideoParent: videos
        m_VideoTemplate: Component {
            // The videos are listed by name only and do nothing when tapped, so they sit in the panel as hollows
            // rather than raised buttons.
            Well {
                objectName: "video"
                width: (questions.width - Theme.space) / 2
                height: 100

                UIClubVideo { m_VideoName: name }
                Caption { id: name; objectName: "videoName"; anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space } soft: true; size: Theme.textSmall; wrap: false }
            }
        }
    }
    Scrim { anchors.fill: parent; onClicked: page.visible = false }
    PopupFrame {
        titleKey: "club_info_title"
        closable: true
        onCloseClicked: page.visible = false

        // As tall as the questions and videos, up to a height that leaves the screen's edges clear; beyond it, it scrolls.
        Item {
            width: parent.width
            height: Math.min(list.height, 1300)
            implicitHeight: height

            ScrollView {
                anchors.fill: parent

                Column {
                    id: list
                    width: parent.width
                    spacing: Theme.space

                    Column { id: questions; width: parent.width; spacing: Theme.spaceSmall }
                    Grid { id: videos; anchors.horizontalCenter: parent.horizontalCenter; columns: 2; spacing: Theme.space }
                }
            }
        }
    }
}
