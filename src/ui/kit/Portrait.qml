import QtQuick
import Vantry

// A player's picture in a round gold frame.
Item {
    id: portrait

    property alias source: picture.source
    readonly property alias image: picture

    implicitWidth: 160
    implicitHeight: width

    Image {
        id: picture
        anchors { fill: parent; margins: portrait.width * 0.06 }
        scaling: "Crop"
        radius: width / 2
        source: "avatars/default"
    }
    Image {
        anchors.fill: parent
        source: "kit/portrait_frame"
    }
}
