import QtQuick
import Vantry

// Slowly turning beams, to put behind a prize.
Image {
    id: rays

    property bool golden: true

    width: 900
    height: width
    source: golden ? "fx/rays_gold" : "fx/rays"

    NumberAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite; running: rays.visible }
}
