import QtQuick
import Vantry

// A row of stage bulbs, each of which fades on by itself: `lights` lists their groups for the stage to switch on.
Row {
    id: row

    property int count: 4
    property real bulbSize: 84
    readonly property var lights: {
        const all = []
        for (let i = 0; i < bulbs.count; ++i) {
            const bulb = bulbs.itemAt(i)
            if (bulb)
                all.push(bulb.group)
        }
        return all
    }

    spacing: bulbSize * 0.5

    Repeater {
        id: bulbs
        model: row.count

        Image {
            readonly property alias group: group
            width: row.bulbSize
            height: width
            source: "wheel/bulb"

            Group { id: group }
        }
    }
}
