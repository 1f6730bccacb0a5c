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
    // The board and its letters stay still while the cells in front of them change.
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
    }
    Grid {
        id: grid
        x: view.padding
        y: view.padding + view.cellSize * 0.62 + view.gap + 4
        columns: 5
        spacing: view.gap

        Repeater {
            model: 25

            CardCell {
                id: cell
                width: view.cellSize
                height: width
                z: stamp.running || shake.running ? 1 : 0
                daub: "marks/stamp"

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
