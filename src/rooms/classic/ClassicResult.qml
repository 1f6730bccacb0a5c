import QtQuick
import Vantry

// The end of a round: what the player's bingos, boxes and power-ups came to.
PointerArea {
    id: result

    readonly property alias view: behaviour

    component Tally: Plate {
        property alias icon: picture.source
        property alias key: name.key
        readonly property alias label: count

        width: 280
        height: 300

        Image { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 140; height: width; opacity: count.text === "x0" ? 0.45 : 1 }
        Caption { id: name; x: 10; y: 156; width: parent.width - 2 * x; height: 46; wrap: false; size: Theme.textSmall }
        Title { id: count; y: 198; width: parent.width; height: 84 }
    }

    objectName: "result"
    anchors.fill: parent
    visible: false

    Animator {
        AnimatorState {
            name: "EndScreen"
            SequentialAnimation {
                NumberAnimation { target: board; property: "scale"; from: 0.4; to: 1; duration: 450; easing.type: Easing.OutBack }
                ScriptAction { script: if (behaviour.hasPrize) Theme.sounds.play("reward/win") }
            }
        }
    }
    MultiplayerEndScreen {
        id: behaviour
        m_BingoAmount: bingos.label
        m_BoxAmount: boxes.label
        m_PowerupAmount: powerups.label
        m_TextPrize: prize.label
        m_CoinsLab: prize.image
        m_CloseBtn: again
    }
    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.88 }
    Item {
        id: board
        anchors { centerIn: parent; verticalCenterOffset: 200 }
        width: 1010
        height: 1500

        Rays { anchors.centerIn: emblem; golden: behaviour.hasPrize }
        Image { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; width: 420; height: width; source: behaviour.hasPrize ? "icons/chest_open" : "icons/ball_machine" }
        Panel {
            id: sheet
            y: 470
            width: parent.width
            height: 800
            dark: true

            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -80; tone: behaviour.hasPrize ? "pink" : "violet"; key: behaviour.hasPrize ? "room_won" : "room_round_over" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 140
                spacing: Theme.space

                Tally { id: bingos; objectName: "bingos"; icon: "icons/crown"; key: "classic_bingos" }
                Tally { id: boxes; icon: "icons/chest"; key: "classic_boxes" }
                Tally { id: powerups; icon: "icons/energy"; key: "classic_powerups" }
            }
            Caption { x: 60; y: 466; width: parent.width - 2 * x; height: 70; light: true; key: behaviour.hasPrize ? "classic_prize" : "classic_no_prize" }
            Well {
                x: 60
                y: 550
                width: parent.width - 2 * x
                height: 186
                dark: true

                IconNumber { id: prize; objectName: "prize"; anchors.centerIn: parent; size: Theme.textHuge; golden: true }
            }
        }
        GameButton { id: again; objectName: "again"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 640; height: 170; shining: true; key: "room_again" }
    }
    Confetti { visible: behaviour.hasPrize; automatic: true; ParticleEnableCheck {} }
}
