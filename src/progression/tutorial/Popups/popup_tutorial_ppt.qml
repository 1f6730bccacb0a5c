import QtQuick
import Vantry

PopupWindow {
    id: window

    readonly property var slides: [daub, bingo, powerups, ladder]

    titleKey: "tutorial_ppt_title"
    closable: false
    spacing: Theme.space
    popup: PopupTutorialPPT { m_NextBtn: next; m_SkipBtn: skip; m_TutorialList: window.slides }

    Item {
        width: parent.width
        height: 986

        IntroSlide {
            id: daub
            topic: "daub"

            Item {
                anchors.fill: parent

                SampleCard { x: 300; y: 60; width: 480; rotation: 5; daubed: [1, 8, 16] }
                FloatingBall { x: 50; y: 130; width: 240; number: 57 }
                Image {
                    id: hand
                    x: 575; y: 405; width: 170; height: 170
                    source: "icons/hand"
                    transform: Bob { target: hand; period: 1000 }
                }
            }
        }
        IntroSlide {
            id: bingo
            topic: "bingo"
            visible: false

            Item {
                anchors.fill: parent

                SampleCard { x: 216; y: 26; width: 420; rotation: -4; daub: "marks/daub_gold"; daubed: [0, 6, 18, 24] }
                Ribbon { x: 110; y: 536; width: 640; height: 130; tone: "go"; key: "tutorial_ppt_bingo_call" }
            }
        }
        IntroSlide {
            id: powerups
            topic: "powerups"
            visible: false

            Item {
                anchors.fill: parent

                Image { anchors.centerIn: parent; width: 240; height: 240; source: "icons/energy" }
                Repeater {
                    model: ["doublePoints", "freezeTime", "autoMark", "extendTime", "manualMark", "chooseOneFromMulti"]

                    Image {
                        required property int index
                        required property string modelData

                        x: 331 + 290 * Math.cos(index * Math.PI / 3)
                        y: 255 + 260 * Math.sin(index * Math.PI / 3)
                        width: 190
                        height: 190
                        source: "powerups/" + modelData
                    }
                }
            }
        }
        IntroSlide {
            id: ladder
            topic: "ladder"
            visible: false

            Item {
                anchors.fill: parent

                Image { x: 20; y: 400; width: 240; height: 240; source: "leagues/bronze" }
                Image { x: 220; y: 260; width: 290; height: 290; source: "leagues/gold" }
                Image { x: 450; y: 40; width: 390; height: 390; source: "leagues/legend" }
                Image { x: 570; y: 450; width: 220; height: 220; source: "icons/coins_4" }
                Image { x: 70; y: 70; width: 190; height: 190; rotation: -12; source: "icons/trophy" }
            }
        }
    }
    Row {
        spacing: 18

        Repeater {
            model: window.slides

            Rectangle {
                required property Item modelData
                readonly property bool isCurrent: modelData?.visible ?? false

                width: isCurrent ? 64 : 26
                height: 26
                radius: 13
                color: isCurrent ? Theme.tones.pink.base : Theme.creamEdge
            }
        }
    }
    Row {
        spacing: Theme.radius

        GameButton { id: skip; objectName: "skip"; width: 320; tone: "plain"; key: "tutorial_ppt_skip" }
        GameButton { id: next; objectName: "next"; width: 480; shining: true; key: "tutorial_ppt_next" }
    }
}
