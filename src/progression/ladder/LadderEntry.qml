import QtQuick
import Vantry

// A place on the ladder: a stud on the track with its trophies, and its children on a plate beside it.
Item {
    id: entry

    default property alias contents: plate.data
    property QtObject behaviour
    property alias highlighted: plate.highlighted
    readonly property alias trophyLabel: trophies.label

    width: 900
    data: [
        Rectangle { x: 100; y: (entry.height - height) / 2; width: 140; height: 8; color: Theme.glassEdge },
        Badge {
            id: trophies
            x: 105 - width / 2
            y: (entry.height - height) / 2
            tone: entry.highlighted ? "pink" : "violet"
        },
        Plate { id: plate; x: 230; width: entry.width - x; height: entry.height }
    ]
}
