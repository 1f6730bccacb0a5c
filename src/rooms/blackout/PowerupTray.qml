import QtQuick
import Vantry

// The box that holds the player's power-ups, over the four points of the energy bar.
Item {
    id: tray

    readonly property alias bar: behaviour
    readonly property alias buttons: row

    // A point's glass and its gold are one picture, drawn again only while the point fills or empties.
    component Point: Item {
        readonly property alias charger: item

        width: 110
        height: 44

        // With room for the gold to swell as it empties.
        Baked {
            anchors { fill: parent; margins: -6 }

            Well {
                anchors { fill: parent; margins: 6 }
                dark: true
            }
            Slab {
                anchors { fill: parent; margins: 6 }
                scale: filling.scale
                radius: height / 2
                rim: 3
                tone: "gold"
            }
        }
        // The gold's size follows this, which the bar tweens.
        Item {
            id: filling
            objectName: "charge"
            anchors.fill: parent

            ChargerItem { id: item; m_Animator: star }
            Animator {
                id: star
                AnimatorState {
                    name: "ShowStar"
                    NumberAnimation { target: sparkle; property: "scale"; from: 1.4; to: 0; duration: 500 }
                }
            }
            Image { id: sparkle; anchors.centerIn: parent; width: 110; height: width; scale: 0; source: "fx/sparkle" }
        }
    }

    width: 560
    height: 216

    PowerupBar { id: behaviour; m_PowerUpBoxAnimator: box; m_PointItems: [first.charger, second.charger, third.charger, fourth.charger] }
    Animator {
        id: box
        AnimatorState { name: "Idle"; trigger: "Idle" }
        AnimatorState { name: "Get"; trigger: "Get"; ScriptAction { script: sparks.play() } }
        AnimatorState { name: "Begin"; trigger: "Begin" }
        AnimatorState { name: "Ing"; trigger: "Ing" }
        AnimatorState { name: "Over"; trigger: "Over"; next: "Idle"; PauseAnimation { duration: Theme.smooth } }
    }
    Baked {
        width: shelf.width
        height: shelf.height

        Well {
            width: shelf.width
            height: shelf.height
            dark: true
            border { color: box.current === "Get" || box.current === "Ing" ? Theme.gold : Theme.glassEdge; width: 4 }
        }
    }
    Item {
        id: shelf
        width: parent.width
        height: 160

        Image { anchors.centerIn: parent; width: 110; height: width; opacity: row.width > 0 ? 0 : 0.25; source: "icons/energy" }
        Burst { id: sparks; anchors.centerIn: parent; count: 12; reach: 280 }
        Row {
            id: row
            objectName: "powerups"
            anchors.centerIn: parent
            height: 156
            spacing: Theme.spaceSmall

            VOSource {}
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: Theme.spaceSmall

        Image { y: -14; width: 72; height: width; source: "icons/energy" }
        Point { id: first }
        Point { id: second }
        Point { id: third }
        Point { id: fourth }
        height: 44
    }
}
