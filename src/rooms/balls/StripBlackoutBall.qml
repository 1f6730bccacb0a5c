import QtQuick
import Vantry

// A called ball of the Blackout room, with the ring that runs down to the next one.
Tappable {
    width: 146
    height: width
    sound: ""

    BlackoutBall { m_SpriteNumbers: face.looks; m_Timer: ring }
    Image {
        id: ring
        anchors { fill: parent; margins: -9 }
        visible: false
        source: "kit/ring"
        fill: "CounterClockwise"
        color: Theme.gold
    }
    StripFace { id: face }
}
