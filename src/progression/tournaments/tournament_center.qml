import QtQuick
import Vantry

// The tournament centre button on the lobby's left edge, below settings: it brings the board back, or asks for the
// current tournament.
GameButton {
    objectName: "tournament_center"
    x: 33
    y: 626
    width: 120
    height: 120
    radius: height / 2
    tone: "gold"
    icon: "icons/trophy"
    iconSize: 70
    visible: false
}
