import QtQuick
import Vantry

// The happy hour of a game screen: a gauge that the bet fills towards the happy hour's minimum, which lights up with
// wings when it is reached. It goes away by itself where the machine has no happy hour.
Item {
    id: gauge

    objectName: "happy_hour"
    width: 420
    height: 150

    HappyHourController {
        parentArrow: arrowGroup
        mask: fill
        lightBG: light
        leftWing: left
        rightWing: right
        bonusTemplate: Component {
            Item {
                width: 300
                height: 90
                opacity: 0
                Group {}
                Badge { anchors.centerIn: parent; tone: "gold"; height: 80; Title { anchors.fill: parent; size: 44 } }
            }
        }
        betClip: "reward/sparkle"
        bonusClip: "reward/coin"
    }
    VOSource {}

    Image { id: light; anchors.centerIn: parent; width: 520; height: width; source: "fx/glow_gold"; visible: false }
    Image { id: left; x: -60; y: 30; width: 90; height: 90; source: "fx/star"; visible: false }
    Image { id: right; x: gauge.width - 30; y: 30; width: 90; height: 90; source: "fx/star"; visible: false }
    Slab { anchors.fill: track; tone: "violet"; radius: height / 2 }
    Item {
        id: track
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 363
        height: 93
        Slab { id: fill; width: 0; height: 93; tone: "gold"; radius: height / 2 }
        Title { anchors.fill: parent; anchors.margins: 12; size: 40; key: "happy_hour" }
    }
    Item {
        id: arrow
        anchors { horizontalCenter: track.right; bottom: track.top }
        width: 70
        height: 70
        opacity: 0
        rotation: -15
        Group { id: arrowGroup }
        Image { anchors.fill: parent; source: "icons/arrow_down"; color: Theme.goldLight }
    }
}
