import QtQuick
import Vantry

// The testers' row of buttons, and the window with the log. The row is laid out on a screen of 8 by 10 buttons.
Item {
    id: screen

    property bool isOpen: false
    property bool isVisible: false
    readonly property real btnWidth: width / 8
    readonly property real btnHeight: height / 10
    readonly property int fontSize: height * 3 / 100
    readonly property int logFontSize: 40

    anchors.fill: parent

    QAConsole {
        id: qa
        showsRows: window.visible
        onRowsChanged: list.show(rows)
    }

    Rectangle {
        id: window
        objectName: "qa_window"
        x: 150
        y: 150
        width: screen.width - 300
        height: screen.height - 300
        visible: screen.isOpen && screen.isVisible
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.night, 0.94)
        border { color: Theme.glassEdge; width: 2 }

        PointerArea { anchors.fill: parent }
        Label {
            id: titleBar
            width: parent.width
            height: 1.5 * Theme.tapSize
            verticalAlignment: Qt.AlignBottom
            text: "Console"

            MouseArea { anchors.fill: parent; drag.target: window }
        }
        ListView {
            id: list
            objectName: "qa_lines"

            // A new model scrolls to the top, so the place is put back: at the end, if that is where it was.
            function show(rows) {
                const follows = atYEnd
                const place = contentY - originY
                model = rows
                if (follows)
                    positionViewAtEnd()
                else
                    contentY = originY + place
            }

            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: toolbar.top; margins: Theme.space }
            clip: true
            spacing: Theme.spaceSmall
            delegate: Text {
                required property var modelData

                width: list.width
                rightPadding: modelData.count ? count.width + Theme.spaceSmall : 0
                text: modelData.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: modelData.color
                font { family: Theme.bodyFont; pixelSize: screen.logFontSize }

                Badge { id: count; anchors.right: parent.right; visible: text; text: parent.modelData.count; tone: "violet" }
            }
        }
        Flow {
            id: toolbar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.space }
            spacing: 20

            QAButton { width: 175; height: Theme.tapSize; text: "Clear"; onClicked: qa.clear() }
            Repeater {
                model: ["Error", "Assert", "Warning", "Log", "Exception"]

                QAButton {
                    required property int index
                    required property string modelData

                    width: 175
                    height: Theme.tapSize
                    text: modelData
                    lit: qa.showsLevel(index)
                    onClicked: {
                        lit = !lit
                        qa.setShowsLevel(index, lit)
                    }
                }
            }
            QAButton {
                width: 175
                height: Theme.tapSize
                text: "Collapse"
                onClicked: {
                    lit = !lit
                    qa.setCollapsed(lit)
                }
            }
        }
    }

    component RowButton: QAButton {
        width: screen.btnWidth
        height: screen.btnHeight
        textSize: screen.fontSize
    }

    RowButton { width: 0.7 * screen.btnWidth; text: "QA"; onClicked: screen.isOpen = !screen.isOpen }
    Item {
        visible: screen.isOpen

        RowButton { x: 0.7 * screen.btnWidth; text: "Console"; onClicked: screen.isVisible = !screen.isVisible }
        Repeater {
            model: qa.environments

            RowButton {
                required property int index
                required property string modelData

                x: (index + 2) * screen.btnWidth
                text: modelData
                lit: index === qa.environment
                onClicked: qa.switchEnvironment(index)
            }
        }
        Label {
            x: 6.5 * screen.btnWidth
            width: screen.btnWidth
            height: screen.btnHeight
            size: screen.fontSize
            wrap: true
            text: screen.isOpen ? qa.fps : ""
        }
    }
}
