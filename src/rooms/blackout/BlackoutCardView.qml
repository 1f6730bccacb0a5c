import QtQuick
import Vantry

// The player's card. Its height follows from its width.
Item {
    id: view

    readonly property alias card: behaviour
    readonly property real padding: 38
    readonly property real gap: 8
    readonly property real cellSize: (width - 2 * padding - 4 * gap) / 5

    objectName: "card"
    height: grid.y + grid.height + padding + 6

    BlackoutCard { id: behaviour; m_FreeIcon: "marks/free"; m_BingoIcon: "marks/daub_gold" }
    VOSource {}
    // The board, its letters and the cells' plates stay still while the cells' numbers and marks change in front of
    // them. A cell that moves hides its plate here and shows its own meanwhile.
    Baked {
        // With room for the board's shadow below it.
        anchors { fill: parent; bottomMargin: -24 }

        Panel { width: view.width; height: view.height }
        ColumnHeader {
            x: view.padding
            y: view.padding
            width: view.width - 2 * view.padding
            height: view.cellSize * 0.62
        }
        Repeater {
            model: 25

            Plate {
                readonly property Item cell: cells.itemAt(index)

                x: grid.x + index % 5 * (view.cellSize + view.gap)
                y: grid.y + Math.floor(index / 5) * (view.cellSize + view.gap)
                width: view.cellSize
                height: width
                visible: !cell || !cell.moving
            }
        }
    }
    Grid {
        id: grid
        x: view.padding
        y: view.padding + view.cellSize * 0.62 + view.gap + 4
        columns: 5
        spacing: view.gap

        Repeater {
            id: cells
            model: 25

            CardCell {
                id: cell
                width: view.cellSize
                height: width
                z: stamp.running || shake.running ? 1 : 0
                daub: "marks/stamp"
                plateOnBoard: true

                BlackoutCardTile {
                    m_Mask: cell.mark
                    m_Number: cell.number
                    m_Animator: cell.animator
                    m_Image: cell.backing
                    onMarked: { stamp.restart(); sparks.play() }
                    onRefused: shake.restart()
                }
                Image {
                    id: cross
                    objectName: "wrong"
                    anchors { fill: parent; margins: 10 }
                    visible: shake.running
                    source: "marks/wrong"
                }
                Burst { id: sparks; anchors.centerIn: parent; count: 9; reach: 190; duration: 550 }

                ParallelAnimation {
                    id: stamp
                    NumberAnimation { target: cell.mark; property: "scale"; from: 2; to: 1; duration: 380; easing.type: Easing.OutBack }
                    NumberAnimation { target: cell.mark; property: "rotation"; from: -50; to: 0; duration: 380; easing.type: Easing.OutCubic }
                }
                ParallelAnimation {
                    id: shake
                    NumberAnimation { target: cell; property: "rotation"; from: 16; to: 0; duration: 600; easing.type: Easing.OutElastic }
                    NumberAnimation { target: cross; property: "opacity"; from: 1; to: 0; duration: 600; easing.type: Easing.InQuart }
                }
            }
        }
    }
}
