import QtQuick
import Vantry

// A bingo card for show: `daubed` lists the cells that are marked, row by row from 0.
Panel {
    id: card

    property var daubed: []
    // Makes another card of it.
    property int variant: 0
    property string daub: "marks/daub_pink"
    readonly property real cell: (width - 2 * (rim + 10)) / 5
    // A cell shows its mark or its number, never both, so only the one it shows is made.
    readonly property var marked: daubed.concat([12])
    readonly property var unmarked: [...Array(25).keys()].filter(index => !marked.includes(index))

    function cellX(index) { return index % 5 * cell }
    function cellY(index) { return cell * 0.95 + Math.floor(index / 5) * cell }

    width: 380
    height: width + cell * 0.95
    radius: Theme.radius
    rim: 12

    Item {
        x: card.rim + 10
        y: card.rim + 8

        Repeater {
            model: 5

            Image {
                required property int index

                x: index * card.cell
                width: card.cell
                height: card.cell * 0.95
                source: "balls/letter_" + Theme.columnLetters[index].toLowerCase()
            }
        }
        Repeater {
            model: 25

            Rectangle {
                required property int index

                x: card.cellX(index) + 2
                y: card.cellY(index) + 2
                width: card.cell - 4
                height: width
                radius: width * 0.2
                color: index % 2 ? Theme.creamDark : Theme.paper
            }
        }
        Repeater {
            model: card.marked

            Image {
                required property int modelData

                x: card.cellX(modelData)
                y: card.cellY(modelData)
                width: card.cell
                height: width
                source: modelData === 12 ? "marks/free" : card.daub
            }
        }
        Repeater {
            model: card.unmarked

            Caption {
                required property int modelData

                x: card.cellX(modelData) + Math.round((card.cell - width) / 2)
                y: card.cellY(modelData) + Math.round((card.cell - height) / 2)
                strong: true
                size: card.cell * 0.54
                text: modelData % 5 * 15 + (Math.floor(modelData / 5) * 7 + modelData % 5 * 4 + card.variant) % 15 + 1
            }
        }
    }
}
