import QtQuick
import Vantry

// The lobby's centrepiece: the league's badge over its stages, the ticket and the Play button.
Item {
    id: ladder

    readonly property int barWidth: 740

    component Separator: Item {
        width: 1
        height: 1

        Rectangle { anchors.centerIn: parent; width: 6; height: 56; color: Theme.light; opacity: 0.4 }
    }

    objectName: "ladder"
    width: 1125
    height: board.y + play.y + play.height

    LadderArt { id: art }
    LadderController {
        id: controller
        m_Art: art
        m_LadderIcon: badge
        m_LadderName: ribbon.label
        m_LadderBtn: league
        m_SliderHead: head
        m_SliderHeadW: ladder.barWidth
        m_StageText: stageText
        m_LineGroup: separators
        m_NextBonusTip: nextTip
        m_NextBonusIcon: nextIcon
        m_TipOffset: Qt.vector2d(0, 104)
        m_NotCollectBtn: waitingTip
        m_LeftBtn: previous
        m_RightBtn: next
        m_RewardText: prize
        m_PriceText: price
        m_PlayBtn: play
    }

    LeagueStage {}
    Panel {
        id: board
        anchors.horizontalCenter: parent.horizontalCenter
        y: 570
        width: 980
        height: 760

        // Played without a connection there is no league: the panel says so in place of its parts.
        Column {
            objectName: "ladder_offline"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceLarge
            spacing: Theme.space
            visible: !controller.hasLadder

            Medallion { anchors.horizontalCenter: parent.horizontalCenter; width: 200; icon: "icons/no_connection"; tone: "violet" }
            Title { width: parent.width; height: 90; size: Theme.textLarge; key: "ladder_offline_title" }
            Caption { width: parent.width; key: "ladder_offline_text" }
            Item { width: 1; height: Theme.spaceSmall }
            GameButton {
                objectName: "ladder_sign_in"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                tone: "go"
                key: "offline_sign_in"
                onClicked: controller.SignIn()
            }
        }
        Item {
            anchors.fill: parent
            visible: controller.hasLadder

            Item {
                id: bar
                x: (parent.width - width) / 2 + 30
                y: 226
                width: ladder.barWidth
                height: 64

                Groove { anchors.fill: parent; tone: "gold"; fraction: head.width / bar.width }
                Item { id: head; objectName: "stage_head"; height: parent.height }
                Row {
                    id: separators
                    x: spacing
                    y: bar.height / 2
                    spacing: bar.width / (visibleChildren.length + 1) - 1

                    Separator {} Separator {} Separator {}
                    Separator {} Separator {} Separator {}
                    Separator {} Separator {} Separator {}
                }
                Title { id: stageText; objectName: "stage"; anchors.fill: parent; size: 40 }
                Image { x: -84; anchors.verticalCenter: parent.verticalCenter; width: 124; height: 124; source: "icons/trophy" }
            }
            // The next bonus and the prize take no tap: what they tell is all there is to them.
            Item {
                id: nextTip
                objectName: "next_bonus"
                width: 124
                height: 104
                visible: false

                Bubble { anchors.fill: parent }
                Image { id: nextIcon; anchors.centerIn: parent; width: 92; height: 92 }
                PopIn { target: nextTip }
            }
            // Only bonuses left waiting bring it, so it is made when it is first shown.
            MadeWhenShown {
                id: waitingTip
                objectName: "waiting_bonus"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 100
                width: 440
                height: 110
                visible: false

                GameButton {
                    id: waitingButton
                    tone: "blue"
                    key: "collect"
                    onClicked: controller.OnClickNotCollectBtn()
                    Component.onCompleted: {
                        controller.m_NotCollectIcon = waitingIcon
                        controller.m_NotCollectCount = waitingCount.label
                    }

                    Image { id: waitingIcon; x: -40; y: -18; width: 136; height: 136 }
                    Badge { id: waitingCount; objectName: "count"; x: parent.width - width * 0.6; y: -16 }
                    Pulse { target: waitingButton }
                }
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 334
                width: 840
                height: 134

                Plate { anchors.fill: parent; dark: true }
                Title { id: prize; objectName: "prize"; anchors { fill: parent; margins: Theme.spaceSmall; bottomMargin: 20 } golden: true }
                Shine { anchors { fill: parent; margins: 6 } pause: 4200 }
            }
            Well {
                id: ticket
                anchors.horizontalCenter: parent.horizontalCenter
                y: 494
                width: 560
                height: 130

                Caption { x: Theme.space; width: 210; height: parent.height; soft: true; strong: true; key: "lobby_rank_ticket" }
                Title { id: price; objectName: "price"; x: 240; width: 300; height: parent.height; size: 62 }
            }
            IconButton {
                id: previous
                objectName: "previous_ticket"
                anchors { right: ticket.left; rightMargin: 20; verticalCenter: ticket.verticalCenter }
                tone: "blue"
                icon: "icons/arrow_left"
            }
            IconButton {
                id: next
                objectName: "next_ticket"
                anchors { left: ticket.right; leftMargin: 20; verticalCenter: ticket.verticalCenter }
                tone: "blue"
                icon: "icons/arrow_right"
            }

            Glow { anchors.centerIn: play; width: 1000; height: 420; color: Theme.tones.go.light; opacity: 0.7 }
            GameButton {
                id: play
                objectName: "play"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 104
                width: 700
                height: 220
                radius: 90
                textSize: Theme.textHuge
                label.capitals: true
                key: "play"
                shining: true

                Pulse { target: play; peak: 1.04 }
            }
        }
    }
    // As wide as the drawn shield and the middle of its ribbon, so that the balls in the air beside it take no tap.
    Tappable {
        id: league
        objectName: "league"
        visible: controller.hasLadder
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 320
        height: 630

        Image {
            id: badge
            objectName: "badge"
            x: (parent.width - width) / 2
            width: 520
            height: width
            transform: Bob { target: badge; travel: 8 }
        }
        Twinkles { anchors.fill: badge; sparkleSize: 90 }
        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 490; width: 860 }
    }
}
