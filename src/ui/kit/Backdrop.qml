import QtQuick
import Vantry

// The lit stage behind a screen. It fills its parent.
Item {
    id: backdrop

    // "violet", "night" or "sunset".
    property string mood: "violet"

    anchors.fill: parent

    Image {
        anchors.fill: parent
        scaling: "Crop"
        source: "backdrops/" + backdrop.mood
    }
    Twinkles {
        anchors.fill: parent
        count: 10
    }
}
