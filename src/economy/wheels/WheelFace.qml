import QtQuick
import Vantry

// The standing parts of a prize wheel: its golden rim of bulbs that chase round, the hub and the stopper at 12 o'clock.
// The turning disc goes inside, as its default child.
Item {
    id: face

    default property alias disc: turning.data
    readonly property alias stopper: pointer
    property bool chasing: true

    width: 1000
    height: width

    Image { anchors.centerIn: parent; width: parent.width * 1.1; height: width; source: "fx/glow_gold"; opacity: 0.55 }
    Item {
        id: turning
        anchors.fill: parent
    }
    Image {
        id: rim
        anchors.centerIn: parent
        width: parent.width * 1.1
        height: width
        source: "wheel/rim"

        // The bulbs march slowly round, like a marquee's.
        NumberAnimation on rotation { from: 0; to: 360; duration: 16000; loops: Animation.Infinite; running: face.chasing && rim.visible }
    }
    Image {
        anchors.centerIn: parent
        width: parent.width * 0.2
        height: width
        source: "wheel/hub"
    }
    Image {
        id: pointer
        objectName: "stopper"
        x: (parent.width - width) / 2
        y: -height * 0.4
        width: 96
        height: 144
        transformOrigin: Item.Top
        source: "wheel/pointer"
    }
}
