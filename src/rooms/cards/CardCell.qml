import QtQuick
import Vantry

// The look of a card's cell. Put a CardTile in it, wired to `mark`, `number`, `animator` and `backing`.
Tappable {
    id: cell

    // The mark's own picture.
    property alias daub: markImage.source
    // Set where the card draws the cells' plates on its board: the cell then shows its own only while it moves.
    property bool plateOnBoard: false
    // Squashed under the finger, or shaken.
    readonly property bool moving: stirred || rotation !== 0
    readonly property alias mark: markImage
    readonly property alias number: numberLabel
    readonly property alias animator: hints
    readonly property alias backing: backingImage

    objectName: "cell"
    sound: ""

    Animator { id: hints }
    Baked { anchors.fill: parent; visible: !cell.plateOnBoard; active: visible; Plate { anchors.fill: parent } }
    Plate { anchors.fill: parent; visible: cell.plateOnBoard && cell.moving }
    Image {
        id: backingImage
        anchors.fill: parent
        scaling: "Stretch"
        source: "marks/backing"
        color: "transparent"
    }
    Image {
        id: hint

        readonly property bool urgent: hints.parameters.FistTips === true

        objectName: "hint"
        anchors { fill: parent; margins: urgent ? -cell.width * 0.06 : cell.width * 0.03 }
        visible: urgent || hints.parameters.CommonTips === true || hints.parameters.PassedTips === true
        source: "marks/hint"

        Pulse { target: hint; peak: 1.12; period: hint.urgent ? 400 : 800 }
    }
    Image {
        id: markImage
        objectName: "mark"
        width: cell.width * 0.94
        height: width
        visible: false
        source: "marks/ink"
    }
    Caption {
        id: numberLabel
        anchors { fill: parent; bottomMargin: cell.height * 0.04 }
        strong: true
        wrap: false
        size: Math.round(cell.height * 0.54)
    }
}
