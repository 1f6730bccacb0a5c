import QtQuick
import Vantry

// The root of a flight from the middle of the screen to the header: a burst where it starts, and a bend on the way.
Item {
    id: course

    // What flies, and how large.
    property string picture: "icons/coin"
    property real pictureSize: 150
    property alias sound: voice.initAudio
    // How far to the right of the middle the flight swings out.
    property real swing: 260

    // For the flight's `m_PathList` and `m_ObjectTemplate`.
    readonly property var points: [start, bend]
    readonly property Component piece: Image {
        width: course.pictureSize
        height: width
        source: course.picture
    }

    anchors.fill: parent

    Item {
        id: start
        x: course.width / 2
        y: course.height * 0.55

        VOSource { id: voice }
        Burst { automatic: true; reach: 300; count: 12 }
    }
    Item {
        id: bend
        x: course.width / 2 + course.swing
        y: course.height * 0.32
    }
}
