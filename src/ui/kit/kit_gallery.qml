import QtQuick
import Vantry

// The kit on one screen, for judging a change to it. docs/kit.md says how to take its picture.
Item {
    anchors.fill: parent

    Backdrop {}

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        spacing: Theme.space

        Portrait { width: 140; source: "avatars/face_2" }
        BalancePill { anchors.verticalCenter: parent.verticalCenter; width: 380; text: "128,450"; addable: true }
        BalancePill { anchors.verticalCenter: parent.verticalCenter; width: 250; text: "360"; icon: "icons/chip" }
        BalancePill { anchors.verticalCenter: parent.verticalCenter; width: 240; text: "915"; icon: "icons/trophy" }
    }

    Glow { anchors.centerIn: logo; width: 1200; height: 800; color: Theme.tones.pink.base; opacity: 0.7 }
    Image {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: 165
        width: 720
        height: 450
        source: "brand/logo"
        transform: Bob { target: logo }
    }
    Column {
        x: 40
        y: 250
        spacing: Theme.space

        Image { width: 150; height: 150; source: "icons/piggy_bank" }
        Image {
            width: 150; height: 150; source: "icons/gift"
            Badge { x: 100; y: -8; text: "3" }
        }
    }
    Column {
        x: parent.width - width - 40
        y: 250
        spacing: Theme.space

        Image { width: 150; height: 150; source: "icons/wheel" }
        Image { width: 150; height: 150; source: "leagues/champion" }
    }

    PopupFrame {
        anchors { centerIn: undefined; horizontalCenter: parent.horizontalCenter }
        y: 700
        title: "Daily Bonus"

        Column {
            width: parent.width
            spacing: 30

            Row {
                spacing: Theme.space

                Repeater {
                    model: [["coins_2", "2,500"], ["coins_6", "50,000"], ["chips_3", "120"]]

                    Plate {
                        required property var modelData
                        required property int index

                        width: 268
                        height: 320
                        highlighted: index === 1

                        Rays { anchors.centerIn: prize; width: 290; golden: false; visible: parent.highlighted }
                        Image { id: prize; x: 24; y: 14; width: 220; height: 220; source: "icons/" + parent.modelData[0] }
                        Title { y: 228; width: parent.width; size: Theme.textLarge; text: parent.modelData[1] }
                        Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -26; visible: parent.highlighted; text: "TODAY" }
                    }
                }
            }
            Caption { width: parent.width; text: "Come back tomorrow for more!" }
            ProgressBar { x: 50; width: parent.width - 60; value: 0.68; tone: "blue"; icon: "icons/star"; text: "680 / 1,000" }
            Well {
                width: parent.width
                height: 124

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spaceLarge

                    CheckBox { objectName: "check"; anchors.verticalCenter: parent.verticalCenter; checked: true }
                    GameSlider { objectName: "slider"; width: 420; value: 0.6 }
                    Switch { objectName: "switch"; anchors.verticalCenter: parent.verticalCenter; checked: true }
                }
            }
            Row {
                spacing: Theme.space

                GameButton { width: 368; tone: "gold"; icon: "icons/coin"; text: "500" }
                GameButton { objectName: "collect"; width: 460; text: "Collect"; shining: true; onClicked: { burst.play(); confetti.play() } }
            }
        }
        Burst { id: burst; anchors.centerIn: parent; reach: 480 }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1740
        spacing: 30

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            Repeater {
                model: [7, 23, 38, 52, 69]
                BallFace { required property int modelData; width: 166; number: modelData }
            }
            BallFace { width: 166; number: 11; golden: true }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall / 2

            Repeater {
                model: ["manualMark", "chooseOneFromMulti", "doublePoints", "freezeTime", "extendTime", "autoMark", "promptDrawBall", "nextNumDoublePoints"]
                Image { required property string modelData; width: 128; height: 128; source: "powerups/" + modelData }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18

            IconButton { icon: "icons/home" }
            GameButton { width: 250; height: 120; tone: "danger"; text: "Leave" }
            GameButton { width: 250; height: 120; tone: "plain"; text: "Later" }
            GameButton { width: 250; height: 120; interactable: false; text: "Bingo" }
            IconButton { tone: "blue"; icon: "icons/chat" }
        }
    }

    Confetti { id: confetti }
}
