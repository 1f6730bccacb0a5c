import QtQuick
import Vantry

// A row at the top edge with which a tester restarts the game in another language.
Item {
    id: screen

    readonly property int cell: width / 20

    anchors.fill: parent

    LanguageTester { id: tester }
    Row {
        x: 2 * screen.cell

        Repeater {
            model: [
                { text: "EN", cells: 1, language: 1 },
                { text: "PT_BR", cells: 2, language: 0 },
                { text: "SP", cells: 1, language: 2 },
                { text: "PT_PT", cells: 2, language: 6 },
                { text: "FL", cells: 1, language: 4 }
            ]

            QAButton {
                required property var modelData

                width: modelData.cells * screen.cell
                height: screen.height / 15
                text: modelData.text
                textSize: screen.width / 60
                onClicked: tester.choose(modelData.language)
            }
        }
    }
}
