import QtQuick
import Vantry

// A row of balls and coins that lies along the foot of a screen.
Item {
    id: heap

    height: 190

    Repeater {
        model: 7

        Image {
            required property int index

            x: 60 + index * 150
            y: 30 + 50 * Math.sin((index + 0.5) / 7 * Math.PI) + 20 * Theme.scatter(index, 1)
            width: 110
            height: width
            rotation: 60 * Theme.scatter(index, 2) - 30
            source: index % 3 === 1 ? "icons/chip" : "icons/coin"

            Tag { tag: "Decoration" }
        }
    }
    Repeater {
        model: [4, 57, 22, 71, 39, 12, 48, 29]

        BallFace {
            required property int index
            required property int modelData

            x: (heap.width - width * 0.4) * index / 7 - width * 0.3
            y: 85 * Math.sin(index / 7 * Math.PI) + (index % 2 ? 18 : -6)
            width: index === 0 || index === 7 ? 220 : 176
            rotation: 56 * Theme.scatter(index, 5) - 28
            number: modelData

            Tag { tag: "Decoration" }
        }
    }
}
