import QtQuick
import Vantry

// The bar that daubs fill, and the power-up that it yields.
Well {
    id: charger

    readonly property alias bar: energy
    readonly property alias sparks: twinkles
    readonly property alias button: use
    readonly property alias icon: picture
    // Where a lucky ball waits.
    readonly property alias rest: perch

    objectName: "charger"
    width: 395
    dark: true

    Caption { x: 16; y: 18; width: energy.width; height: 52; light: true; strong: true; wrap: false; size: 32; key: use.visible ? "classic_charged" : "classic_charge" }
    ProgressBar { id: energy; x: 16; y: 80; width: 218; height: 52; tone: use.visible ? "gold" : "blue" }
    Twinkles { id: twinkles; anchors.fill: energy; count: 5; visible: false }
    Well {
        x: use.x
        y: use.y
        width: use.width
        height: width
        radius: width / 2
        dark: true

        Image { anchors { fill: parent; margins: 24 } source: "icons/energy"; opacity: 0.6 }
    }
    Tappable {
        id: use
        objectName: "powerup"
        x: parent.width - width - 10
        y: 9
        width: 140
        height: width
        sound: ""
        onVisibleChanged: if (visible) Theme.sounds.play("room/powerup_gain")

        Glow { anchors.centerIn: parent; width: 300 }
        Image { id: picture; anchors.fill: parent; Pulse { target: picture; peak: 1.16; period: 700 } }
        Burst { anchors.centerIn: parent; automatic: true; count: 10; reach: 190 }
    }
    Item { id: perch; x: 70; y: 10 }
}
