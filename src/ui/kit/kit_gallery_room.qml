import QtQuick
import Vantry

// The pieces that kit_gallery has no room for: those of rooms, lists and forms.
Item {
    anchors.fill: parent

    Backdrop { mood: "night" }
    ToggleGroup { id: tabs }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceLarge
        width: 1020
        spacing: 40

        Ribbon { width: parent.width; tone: "violet"; text: "Weekly League" }
        Row {
            spacing: Theme.spaceSmall

            TabButton { width: 332; group: tabs; checked: true; text: "World" }
            TabButton { width: 332; group: tabs; text: "Friends" }
            TabButton { width: 332; group: tabs; text: "Club" }
        }
        Panel {
            width: parent.width
            height: 550
            dark: true

            Column {
                anchors.centerIn: parent
                spacing: Theme.spaceSmall

                Repeater {
                    model: ["Pixel", "You", "Marguerite 🎉"]

                    Plate {
                        id: row

                        required property string modelData
                        required property int index

                        width: 920
                        height: 140
                        highlighted: index === 1
                        dark: index === 2

                        Image { x: 20; y: 12; width: 110; height: 110; source: "icons/medal_" + (row.index + 1) }
                        Portrait { x: 146; y: 10; width: 112; source: "avatars/face_" + (row.index * 3 + 1) }
                        Caption { x: 286; height: 130; light: row.dark; text: row.modelData }
                        IconNumber { x: 690; y: 30; icon: "icons/trophy"; text: 940 - row.index * 85 }
                    }
                }
            }
        }
        Row {
            spacing: 40

            Panel {
                width: 700
                height: 520
                radius: Theme.radius * 1.5

                ColumnHeader { x: 40; y: 40; width: 620 }
                Grid {
                    x: 40
                    y: 156
                    columns: 5
                    spacing: 6

                    Repeater {
                        model: 15

                        Plate {
                            id: cell

                            required property int index

                            width: 119
                            height: 102

                            Caption { width: 119; height: 96; strong: true; size: Theme.textLarge; text: cell.index % 5 * 15 + 1 + cell.index * 7 % 13 }
                            Image { anchors.fill: parent; source: ["marks/daub", "", "", "marks/hint", "", "", "marks/ink"][cell.index % 7] }
                        }
                    }
                }
            }
            Column {
                spacing: 40

                Spinner { x: 30 }
                Bubble {
                    width: 280
                    height: 110
                    Caption { anchors.fill: parent; text: "One away!" }
                }
                BalancePill { width: 280; icon: "icons/clock"; text: "01:45" }
            }
        }
        TextBox { objectName: "name"; width: parent.width; text: "Marguerite" }
        Row {
            spacing: Theme.spaceLarge

            Switch {}
            CheckBox {}
            CheckBox { round: true; checked: true }
            ProgressBar { y: 16; width: 510; tone: "gold"; value: 0.02 }
        }
        Title { width: parent.width; size: Theme.textHuge; golden: true; text: "BINGO!" }
        GameButton {
            id: play
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            height: 190
            icon: "icons/play"
            text: "PLAY"
            shining: true

            Pulse { target: play }
        }
    }
}
