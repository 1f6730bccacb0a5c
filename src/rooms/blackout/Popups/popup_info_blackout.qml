import QtQuick
import Vantry

// The rules, a page to a tap.
PopupWindow {
    id: window

    component Page: Item {
        property alias key: text.key

        anchors.fill: parent

        Caption { id: text; y: parent.height - height; width: parent.width; height: 230 }
    }

    popup: BasicPopup {}
    titleKey: "blackout_rules"

    Button {
        objectName: "pages"
        width: window.contentWidth
        height: 900

        TutorialNextButton { onFinished: window.popup.ClosePopup() }
        Page {
            key: "blackout_rules_daub"

            BallFace { x: 40; y: 150; width: 340; number: 23 }
            Plate {
                x: 480
                y: 170
                width: 300
                height: width

                Image { anchors { fill: parent; margins: 10 } source: "marks/stamp"; color: Theme.tones.go.base }
                Caption { anchors.fill: parent; strong: true; size: 160; text: "23" }
                Image { x: 150; y: 190; width: 220; height: width; source: "icons/hand" }
            }
        }
        Page {
            key: "blackout_rules_bingo"
            visible: false

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                columns: 5
                spacing: 6

                Repeater {
                    model: 25

                    Plate {
                        required property int index

                        width: 118
                        height: width

                        Image { anchors.fill: parent; visible: parent.index % 6 === 0; source: "marks/daub_gold" }
                    }
                }
            }
        }
        Page {
            key: "blackout_rules_powerups"
            visible: false

            Grid {
                y: 50
                columns: 4
                rowSpacing: 110

                Repeater {
                    model: ["manualMark", "chooseOneFromMulti", "doublePoints", "freezeTime", "extendTime", "autoMark", "promptDrawBall", "nextNumDoublePoints"]

                    Image {
                        required property string modelData

                        width: window.contentWidth / 4
                        height: 180
                        source: "powerups/" + modelData

                        Caption { y: parent.height; width: parent.width; height: 90; size: Theme.textTiny; key: "powerup_" + parent.modelData }
                    }
                }
            }
        }
    }
    Caption { soft: true; size: Theme.textSmall; key: "blackout_rules_next" }
}
