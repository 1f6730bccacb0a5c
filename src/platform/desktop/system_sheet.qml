import QtQuick
import Vantry

// It stands in for the phone's own sheet, so it keeps clear of the game's theme.
Rectangle {
    id: root

    property string title
    property string text
    property var choices: []

    readonly property color ink: "#1d1b20"
    readonly property color accent: "#0b57d0"
    readonly property string typeface: "Lato"

    anchors.fill: parent
    z: 1000
    color: "#99000000"

    SystemSheet { id: sheet }
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: card

        property real slide: 0

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - (height + 40) * (1 - slide)
        width: parent.width - 80
        height: column.height + 130
        radius: 70
        color: "#f7f8fc"

        NumberAnimation on slide { from: 1; to: 0; duration: 220; easing.type: Easing.OutCubic }

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 130
            spacing: 22

            Text {
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: root.ink
                font { family: root.typeface; pixelSize: 54; weight: Font.Bold }
            }
            Text {
                width: parent.width
                bottomPadding: 30
                text: root.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Qt.alpha(root.ink, 0.7)
                font { family: root.typeface; pixelSize: 40 }
            }
            Repeater {
                model: root.choices

                Rectangle {
                    id: choice

                    required property int index
                    required property var modelData

                    objectName: modelData.name
                    width: column.width
                    height: 130
                    radius: height / 2
                    color: index === 0 ? root.accent : Qt.alpha(root.accent, 0.12)
                    opacity: touch.pressed ? 0.7 : 1

                    Text {
                        anchors.centerIn: parent
                        text: choice.modelData.label
                        textFormat: Text.PlainText
                        color: choice.index === 0 ? "white" : root.accent
                        font { family: root.typeface; pixelSize: 44; weight: Font.Bold }
                    }
                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        onClicked: sheet.choose(choice.modelData.name)
                    }
                }
            }
        }
    }
}
