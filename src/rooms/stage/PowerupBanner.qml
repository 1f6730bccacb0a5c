import QtQuick
import Vantry

// Says for a moment what a power-up that has just started does. It keeps clear of the balls and the card.
Panel {
    id: banner

    function announce(type, picture) {
        icon.source = picture ?? "powerups/" + type
        title.key = "powerup_" + type
        description.key = "powerup_" + type + "_text"
        showing.restart()
    }

    objectName: "powerupBanner"
    anchors.horizontalCenter: parent.horizontalCenter
    width: 1105
    height: 268
    rim: 12
    visible: showing.running

    Image { id: icon; x: 30; y: 26; width: 208; height: width }
    Title { id: title; x: 250; y: 28; width: 810; height: 92; size: 76; golden: true }
    Caption { id: description; x: 250; y: 120; width: 810; height: 112; lineHeight: 1 }

    SequentialAnimation {
        id: showing
        NumberAnimation { target: banner; property: "scale"; from: 0.4; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
        PauseAnimation { duration: 2200 }
        NumberAnimation { target: banner; property: "scale"; to: 0; duration: Theme.quick }
    }
}
