import QtQuick
import Vantry

// The tournament centre button on the lobby's left edge, below settings: it brings the board back, or asks for the
// current tournament. In the Blackout room it stands in the gap between the clock and the score, clear of the seats
// above and the called balls below.
GameButton {
    property bool inRoom: false

    objectName: "tournament_center"
    x: inRoom ? 440 : 33
    y: inRoom ? 418 : 626
    width: 120
    height: 120
    radius: height / 2
    tone: "gold"
    icon: "icons/trophy"
    iconSize: 70
    visible: false
}
