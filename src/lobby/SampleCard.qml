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

    width: 380
    height: width + cell * 0.95
    radius: Theme.radius
    rim: 12

    Grid {
        x: card.rim + 10
        y: card.rim + 8
        columns: 5

        Repeater {
            model: 5

            Image {
                required property int index

                width: card.cell
                height: card.cell * 0.95
                source: "balls/letter_" + Theme.columnLetters[index].toLowerCase()
            }
        }
        Repeater {
            model: 25

            Item {
                id: place

                required property int index
                readonly property bool isFree: index === 12
                readonly property bool isDaubed: card.daubed.includes(index)

                width: card.cell
                height: width

                Rectangle {
                    anchors { fill: parent; margins: 2 }
                    radius: width * 0.2
                    color: place.index % 2 ? Theme.creamDark : Theme.paper
                }
                Image {
                    anchors.fill: parent
                    visible: place.isFree || place.isDaubed
                    source: place.isFree ? "marks/free" : card.daub
                }
                Caption {
                    anchors.centerIn: parent
                    visible: !place.isFree && !place.isDaubed
                    strong: true
                    size: card.cell * 0.54
                    text: place.index % 5 * 15 + (Math.floor(place.index / 5) * 7 + place.index % 5 * 4 + card.variant) % 15 + 1
                }
            }
        }
    }
}
