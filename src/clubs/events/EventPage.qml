import QtQuick
import Vantry

// The club's events, one row each, one open at a time.
Item {
    id: overlay
    objectName: "eventPage"

    readonly property alias page: behaviour

    visible: false

    UIClubEventPage { id: behaviour; m_Tutorial: guide.tutorial; m_TutorialDetail: detailGuide.tutorial; m_RowsScroll: scroll }
    Scrim { anchors.fill: parent; onClicked: overlay.visible = false }
    PopupFrame {
        titleKey: "club_event_title"
        onCloseClicked: overlay.visible = false

        Item {
            // As tall as the rows, up to a screen's worth.
            implicitWidth: 852
            implicitHeight: Math.min(1240, Math.max(300, rows.height))
            width: implicitWidth
            height: implicitHeight

            ScrollView {
                id: scroll
                objectName: "eventRows"
                anchors.fill: parent

                Column {
                    id: rows
                    width: scroll.width
                    spacing: Theme.space

                    Repeater { model: 3; EventRow {} }
                }
            }
        }
    }
    ClubGuide { id: guide; anchors.fill: parent; kind: 7; textKey: "club_tutorial_event" }
    ClubGuide { id: detailGuide; anchors.fill: parent; kind: 8; textKey: "club_tutorial_event_detail"; bubbleY: height * 0.06 }
}
