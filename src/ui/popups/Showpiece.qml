import QtQuick
import Vantry

// A popup's picture, floating in a pool of light.
Item {
    id: showpiece

    property alias source: picture.source
    // For prizes and good news.
    property bool radiant: false
    readonly property alias image: picture

    implicitWidth: 340
    implicitHeight: width

    Glow { anchors.centerIn: parent; width: showpiece.width * 1.6 }
    Rays { anchors.centerIn: parent; width: showpiece.width * 1.7; visible: showpiece.radiant }
    Image {
        id: picture
        anchors.fill: parent
        transform: Bob { target: picture; travel: 8 }
    }
    Twinkles { anchors { fill: parent; margins: -Theme.spaceLarge } visible: showpiece.radiant }
}
