import QtQuick
import Vantry

// B, I, N, G, O in their colours, across the top of a card.
Row {
    id: header

    height: width / 6
    spacing: width / 100

    Repeater {
        model: Theme.columnLetters.length

        Slab {
            id: head

            required property int index

            width: (header.width - 4 * header.spacing) / 5
            height: header.height
            rim: Math.min(Theme.outline, height * 0.045)
            radius: height * 0.26
            tone: Theme.columnTones[index]

            Title {
                anchors { fill: parent; bottomMargin: head.lip }
                size: head.height * 0.62
                tone: head.tone
                text: Theme.columnLetters[head.index]
            }
        }
    }
}
