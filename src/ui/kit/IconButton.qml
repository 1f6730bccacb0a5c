import QtQuick
import Vantry

// A round button with a picture, usually one of the white glyphs.
GameButton {
    implicitWidth: 120
    implicitHeight: width
    radius: height / 2
    tone: "violet"
    iconSize: height * 0.54
}
