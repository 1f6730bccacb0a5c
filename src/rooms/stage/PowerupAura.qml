import QtQuick
import Vantry

// A throbbing frame round what a running power-up acts on.
Rectangle {
    id: aura

    property string tone: "gold"
    property bool tinted: false

    radius: Theme.radiusLarge + 8
    color: tinted ? Qt.alpha(Theme.tones[tone].light, 0.3) : "transparent"
    border { color: Theme.tones[tone].base; width: 16 }

    SequentialAnimation on opacity {
        running: aura.visible
        loops: Animation.Infinite

        NumberAnimation { from: 1; to: 0.6; duration: 400 }
        NumberAnimation { to: 1; duration: 400 }
    }
    Twinkles { anchors.fill: parent; count: 10; sparkleSize: 110 }
}
