import QtQuick
import Vantry

// A speech bubble for a tip or a chat line. Its tail points down, or up with `pointsUp`.
Rectangle {
    id: bubble

    property bool pointsUp: false
    property real tailX: width / 2

    radius: Math.min(Theme.radius, height / 2)
    color: Theme.light
    border { color: Theme.tones.violet.edge; width: Theme.outline }

    Image {
        x: bubble.tailX - width / 2
        y: bubble.pointsUp ? Theme.outline + 2 - height : bubble.height - Theme.outline - 2
        width: 56
        height: 35
        rotation: bubble.pointsUp ? 180 : 0
        source: "kit/bubble_tail"
    }
}
