import QtQuick
import Vantry

// The player's own bingo. It is brief and takes no touches, since the balls keep coming.
Item {
    id: celebration

    property real centreY
    // A room whose card shows its own word leaves it out, so that one win reads once.
    property bool showsWord: true

    function play() {
        cheer.restart()
        stars.play()
        confetti.play()
        Theme.sounds.play("room/bingo")
    }

    anchors.fill: parent

    Confetti { id: confetti; count: 36; duration: 2200; ParticleEnableCheck {} }
    Item {
        id: word
        objectName: "celebration"
        x: parent.width / 2
        y: celebration.centreY
        visible: cheer.running && celebration.showsWord
        rotation: -6

        Rays { anchors.centerIn: parent }
        Title { anchors.centerIn: parent; width: 1040; size: 250; golden: true; key: "room_bingo" }
    }
    Burst { id: stars; x: word.x; y: word.y; count: 22; reach: 620; pieceSize: 130; ParticleEnableCheck {} }

    SequentialAnimation {
        id: cheer
        NumberAnimation { target: word; property: "scale"; from: 0.2; to: 1; duration: 360; easing { type: Easing.OutBack; overshoot: 3 } }
        PauseAnimation { duration: 450 }
        NumberAnimation { target: word; property: "scale"; to: 0; duration: 180; easing.type: Easing.InBack }
    }
}
