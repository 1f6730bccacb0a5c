import QtQuick
import Vantry

// A game's picture that enters it when tapped.
Tappable {
    Image { anchors.fill: parent }
}
