import QtQuick
import Vantry

// One of the player's cards. It takes as much room as its scaled content.
Item {
    id: view

    readonly property real padding: 30
    readonly property real gap: 6

    objectName: "card"
    width: content.width * content.scale
    height: content.height * content.scale
    z: stamp.running || sparks.progress % 1 > 0 ? 1 : 0

    VOSource {}
    MultiplayerCard {
        m_TilesParent: grid
        m_Content: content
        m_FreeIcon: "marks/free"
        m_BingoButton: bingo
        m_Animation: won
        m_Outline: outline
        m_Hand: hand
        m_DeltaTipTemplate: Component {
            Image {
                id: ring
                objectName: "oneAway"
                width: 150
                height: width
                source: "kit/ring"
                color: Theme.tones.danger.base

                Pulse { target: ring; peak: 0.84; period: 700 }
            }
        }
        m_TextEffect: Component { Title { width: 120; height: 60; size: 40; golden: true } }
        m_CoinEffect: Component { Burst { automatic: true; count: 8; reach: 240; pictures: ["icons/coin"] } }
        onDaubed: cell => {
            stamp.complete()
            stamp.mark = cell.mark
            stamp.start()
            sparks.x = grid.x + cell.x + cell.width / 2
            sparks.y = grid.y + cell.y + cell.height / 2
            sparks.play()
        }
    }
    ParallelAnimation {
        id: stamp

        property Item mark

        NumberAnimation { target: stamp.mark; property: "scale"; from: 2.2; to: 1; duration: 380; easing.type: Easing.OutBack }
        NumberAnimation { target: stamp.mark; property: "rotation"; from: -70; to: 0; duration: 380; easing.type: Easing.OutCubic }
        NumberAnimation { target: face; property: "scale"; from: 0.97; to: 1; duration: 380; easing.type: Easing.OutBack }
    }

    Item {
        id: content
        anchors.centerIn: parent
        width: 780
        height: grid.y + grid.height + view.padding + 6

        // The board and its letters stay still while the cells in front of them change; the board only gives a
        // little under each daub, which scales its picture.
        Baked {
            id: face

            readonly property alias radius: board.radius

            // With room for the board's shadow below it.
            anchors { fill: parent; bottomMargin: -16 }

            Panel { id: board; width: content.width; height: content.height; rim: 16 }
        }
        Baked {
            id: header
            x: view.padding
            y: view.padding - 2
            width: grid.width
            height: 78

            ColumnHeader { anchors.fill: parent }
        }
        Grid {
            id: grid
            x: view.padding
            y: header.y + header.height + 8
            columns: 5
            spacing: view.gap

            Repeater {
                model: 25

                CardCell {
                    id: cell
                    width: (content.width - 2 * view.padding - 4 * view.gap) / 5
                    height: 129
                    z: stamp.mark === mark ? 1 : 0
                    number.size: 80

                    CardTile { m_Mask: cell.mark; m_Number: cell.number; m_Animator: cell.animator; m_Image: cell.backing }
                }
            }
        }
        PowerupAura { id: outline; objectName: "autoDaub"; anchors.fill: parent; visible: false; tone: "blue"; radius: face.radius }
        Image {
            id: hand
            objectName: "hand"
            width: 130
            height: width
            visible: false

            // The finger rests on the cell, and the hand hangs clear of its number.
            Image { x: 16; y: 66; width: parent.width; height: width; source: "icons/hand" }
        }
        Burst { id: sparks; count: 11; reach: 260; duration: 600; ParticleEnableCheck {} }

        // The whole card is the button, so that nobody loses a bingo by aiming badly.
        Button {
            id: bingo
            objectName: "bingo"
            anchors.fill: parent
            visible: false
            onClicked: Theme.sounds.play("ui/click")

            Rectangle { anchors.fill: parent; radius: face.radius; color: Theme.scrim; opacity: 0.55 }
            Rays { anchors.centerIn: parent; width: 760 }
            GameButton {
                id: call
                anchors.centerIn: parent
                width: 600
                height: 230
                textSize: 130
                enabled: false
                interactable: bingo.interactable
                shining: true
                key: "room_bingo"

                Pulse { target: call; peak: 1.1; period: 560 }
            }
        }
        PointerArea {
            id: won
            objectName: "won"
            anchors.fill: parent
            visible: false

            Animator {
                id: cheer

                AnimatorState {
                    name: "Bingo"
                    ParallelAnimation {
                        NumberAnimation { target: seal; property: "scale"; from: 2.4; to: 1; duration: 520; easing.type: Easing.OutBack }
                        ScriptAction { script: coins.play() }
                    }
                }
                AnimatorState { name: "BingoEnd" }
            }
            Rectangle { anchors.fill: parent; radius: face.radius; color: Theme.violetDark; opacity: 0.8; border { color: Theme.gold; width: 16 } }
            Rays { anchors.centerIn: parent; width: 760; visible: cheer.current === "Bingo" }
            Item {
                id: seal
                anchors.centerIn: parent

                Image { anchors.horizontalCenter: parent.horizontalCenter; y: -300; width: 360; height: width; source: "icons/crown" }
                Title { anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 700; size: 180; rotation: -6; golden: true; key: "room_bingo" }
            }
            Burst { id: coins; anchors.centerIn: parent; reach: 560; pieceSize: 130; pictures: ["icons/coin", "fx/star"]; ParticleEnableCheck {} }
        }
    }
}
