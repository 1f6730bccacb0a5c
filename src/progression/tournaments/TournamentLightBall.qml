import QtQuick
import Vantry

// A light that runs round the bet bar while the bet is at its highest.
Rectangle {
    width: 14
    height: 14
    radius: 7
    color: Theme.goldLight
    visible: false
}
