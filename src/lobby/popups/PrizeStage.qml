import QtQuick
import Vantry

// A popup's picture on turning rays, which bursts as it is shown.
Item {
    id: stage

    property alias icon: picture.source
    readonly property alias image: picture

    width: 520
    height: 380

    Rays { anchors.centerIn: parent; width: 640 }
    Image {
        id: picture
        anchors.centerIn: parent
        width: 360
        height: width
        transform: Bob { target: picture; travel: 8 }
    }
    Burst { anchors.centerIn: parent; automatic: true }
}
