import QtQuick
import Vantry

// The player's name over their experience bar, with the marks of double experience. A tap switches the bar's text.
Tappable {
    id: progress

    readonly property alias nameLabel: name
    readonly property alias userBar: userBar

    objectName: "progress"
    implicitWidth: 380
    implicitHeight: 110
    onClicked: experience.OnClick()

    UserBar { id: userBar; m_UserNameText: name; m_DoubleXpStar: star; m_DoubleXpTimeBar: countdown; m_ArrowGroup: arrows }

    Title {
        id: name
        objectName: "name"
        x: 8
        width: parent.width - 16 - (time.visible ? time.width : 0)
        height: parent.height - bar.height - 4
        horizontalAlignment: Qt.AlignLeft
        size: 40
    }
    Title {
        id: time
        anchors.right: parent.right
        height: name.height
        visible: false
        golden: true
        size: Theme.textTiny

        XpDoubleBar { id: countdown; m_TimeText: time }
    }
    ProgressBar {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 52
        baked: true
        tone: "blue"

        Title {
            objectName: "experience"
            anchors.fill: parent
            size: 32

            XPText { id: experience }
        }
    }
    // The boost's effect flies here even while the star is hidden.
    Item {
        objectName: "DoubleXpStar"
        anchors { horizontalCenter: bar.right; verticalCenter: bar.verticalCenter }

        Image { id: star; anchors.centerIn: parent; width: 80; height: 80; visible: false; source: "icons/double_xp" }
    }
    Image {
        id: arrow
        x: 16
        y: bar.y
        width: 48
        height: 48
        visible: false
        opacity: 0
        color: Theme.gold
        source: "icons/arrow_up"

        Animator {
            id: arrows

            AnimatorState {
                name: "arrow"

                ParallelAnimation {
                    NumberAnimation { target: arrow; property: "y"; from: bar.y + 10; to: bar.y - 30; duration: 700 }
                    NumberAnimation { target: arrow; property: "opacity"; from: 1; to: 0; duration: 700; easing.type: Easing.InQuad }
                }
            }
        }
    }
}
