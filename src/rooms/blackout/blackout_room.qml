import QtQuick
import Vantry

// The Blackout room. Its bundle gives it a game id, a zone and a backdrop.
Item {
    id: room

    property int gameId
    property string zone
    property string backdrop: "backdrops/night"

    readonly property var powerupTypes: ["manualMark", "chooseOneFromMulti", "doublePoints", "freezeTime", "extendTime", "autoMark", "promptDrawBall", "nextNumDoublePoints"]
    readonly property bool frozen: runs("freezeTime")
    readonly property bool doubled: runs("doublePoints") || runs("nextNumDoublePoints")

    function runs(type) {
        return game.runningPowerups.indexOf(type) >= 0
    }

    anchors.fill: parent

    VOSource {}
    SocialUserPictureQueue {}
    RoomSounds { id: english; language: "en" }
    RoomSounds { id: portuguese; language: "pt" }
    RoomSounds { id: spanish; language: "es" }
    SoundTable {
        id: commonSounds
        clips: ({
            "countdown_effect": "room/countdown",
            "ready_effect": "room/ready",
            "go_effect": "room/go",
            "powerup_activate": "room/powerup_gain",
            "useskill_effect": "room/powerup_use"
        })
    }
    Blackout {
        id: game
        m_GameID: room.gameId
        m_ZoneName: room.zone
        uiCards: [card.card]
        m_Partners: [own.partner, second.partner, third.partner, fourth.partner]
        m_Bg: background
        m_WaitView: waiting.view
        m_BallsView: strip.view
        m_SpinBallTimerImage: countdownRing
        m_SpinBallTimerText: countdownText
        m_TimerObj: clock
        m_Timer: clockText
        m_TextScore: score.label
        m_DeltaScoreTemplate: scoreChange
        m_WaitEndView: waitEnd
        m_EndScreen: result.view
        m_BingoBtn: bingo
        m_HomeBtn: corners.home
        m_BingoTipsAnim: bingoGlow
        m_InfoPopup: "Popups/popup_info_blackout"
        m_ENSounds: english.sounds
        m_PTSounds: portuguese.sounds
        m_ESSounds: spanish.sounds
        m_CommonSounds: commonSounds.sounds
        m_PowerUpsData: room.powerupTypes.map(type => powerupData.createObject(game, {
            type: type,
            m_Title: "powerup_" + type,
            m_Describe: "powerup_" + type + "_text",
            m_Icon: "powerups/" + type,
            m_ActiveSound: "powerups/" + type
        }))
        m_PowerupBtnTemplate: powerupButton
        m_PowerupPanel: tray.buttons
        m_PowerupBar: tray.bar
        m_AddTimeEffect: effects.addTime
        m_AppoinNumberEffect: effects.appoint
        m_HitDoubleEffect: effects.hitDouble
        m_RandomNumberEffect: effects.random
        onPowerupStarted: type => banner.announce(type)
        onBingoWon: celebration.play()
    }

    Component {
        id: powerupData
        PowerUpData { m_MarkIcon: "marks/daub_pink"; m_MaskIcon: "marks/free"; m_TriggerSound: "room/powerup_hit" }
    }
    Component {
        id: powerupButton

        Tappable {
            id: button
            width: height
            height: parent ? parent.height : 0
            sound: ""

            PowerupButton { m_IconImage: icon }
            Image { id: icon; anchors.fill: parent; Pulse { target: icon; peak: 1.1; period: 800; running: button.interactable } }
            Twinkles { anchors.fill: parent; count: 3; visible: !button.interactable && button.height > Theme.tapSize }
        }
    }
    Component {
        id: scoreChange

        Title {
            id: change
            objectName: "scoreChange"
            width: 360
            height: 130
            size: 96

            Animator {
                initial: "Still"

                AnimatorState { name: "Still"; PauseAnimation { duration: 600 } }
                AnimatorState {
                    name: "AddScore"
                    SequentialAnimation {
                        NumberAnimation { target: change; property: "scale"; from: 0.3; to: 1; duration: 260; easing { type: Easing.OutBack; overshoot: 4 } }
                        NumberAnimation { target: change; property: "scale"; to: 0.5; duration: 540; easing.type: Easing.InQuart }
                        ScriptAction { script: score.bump() }
                    }
                }
            }
        }
    }

    Image { id: background; anchors.fill: parent; scaling: "Crop"; source: room.backdrop }

    // The table stays active behind the other screens, which set it up; it is only not drawn.
    Item {
        id: table
        anchors.fill: parent
        enabled: !waiting.visible && !result.visible
        opacity: enabled ? 1 : 0

        BallStrip {
            id: strip
            anchors.horizontalCenter: parent.horizontalCenter
            y: 548
            ballTemplate: "StripBlackoutBall"

            PowerupAura { objectName: "pickBall"; anchors { fill: parent; margins: -8 } radius: height / 2; visible: room.runs("chooseOneFromMulti") }
        }
        BlackoutCardView {
            id: card

            readonly property real space: tray.y - strip.y - strip.height - 44

            anchors.horizontalCenter: parent.horizontalCenter
            y: strip.y + strip.height + 18 + (space - height) / 2
            width: Math.min(1075, (space - 14) / 1.115)

            PowerupAura { objectName: "doubling"; anchors { fill: parent; margins: -8 } visible: room.doubled; tone: "pink" }
            PowerupAura { objectName: "frost"; anchors { fill: parent; margins: -8 } visible: room.frozen; tone: "blue"; tinted: true }
        }
        PowerupTray { id: tray; x: 30; anchors { bottom: parent.bottom; bottomMargin: 22 } }
        Glow { id: bingoGlow; anchors.centerIn: bingo; width: 760; height: 420; visible: false; Pulse { target: bingo; peak: 1.08; period: 500; running: bingoGlow.visible } }
        GameButton {
            id: bingo
            objectName: "bingo"
            anchors { right: parent.right; rightMargin: 30; verticalCenter: tray.verticalCenter }
            width: 470
            height: 200
            textSize: 100
            interactable: false
            shining: true
            baked: true
            key: "room_bingo"
        }
        BalancePill {
            id: clock
            x: 30
            y: 430
            width: 380
            height: 100
            baked: true
            icon: room.frozen ? "powerups/freezeTime" : "icons/clock"

            Title {
                id: clockText
                objectName: "clock"
                anchors { fill: parent; leftMargin: 110; rightMargin: 24 }
                size: 62

                Animator {
                    AnimatorState {
                        name: "CountDown"
                        ParallelAnimation {
                            NumberAnimation { target: clockText; property: "scale"; from: 1.25; to: 1; duration: 500 }
                            ColorAnimation { target: clockText; property: "color"; from: Theme.tones.danger.base; to: Theme.light; duration: 950; easing.type: Easing.InQuart }
                        }
                    }
                }
            }
        }
        PowerupEffectsLayer { id: effects; clock: clock; tray: tray; card: card }
        BalancePill {
            id: score
            anchors { right: parent.right; rightMargin: 30 }
            y: 426
            width: 480
            height: 108
            baked: true
            icon: room.doubled ? "powerups/doublePoints" : "icons/star_gold"
            label { objectName: "score"; size: 72; golden: true }
        }
        Item {
            objectName: "countdown"
            x: (parent.width - width) / 2
            y: strip.y + (strip.height - height) / 2 - 4
            width: 260
            height: width

            Baked {
                anchors.fill: parent

                Well {
                    anchors.fill: parent
                    radius: width / 2
                    dark: true
                    color: Theme.night
                    gradient: null
                }
            }
            Image { id: countdownRing; anchors { fill: parent; margins: -8 } source: "kit/ring"; fill: "CounterClockwise"; color: Theme.gold }
            Title { id: countdownText; anchors { fill: parent; margins: 40 } size: 150; golden: true; onTextChanged: beat.restart() }
            NumberAnimation { id: beat; target: countdownText; property: "scale"; from: 1.8; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
        }
        Panel {
            id: waitEnd
            objectName: "waitEnd"
            anchors.centerIn: card
            width: 860
            height: 440
            visible: false
            dark: true

            PopIn { target: waitEnd; delay: 600 }
            Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 56; width: 200 }
            Title { x: 50; y: 270; width: parent.width - 2 * x; height: 110; size: Theme.textLarge; key: "blackout_wait_end" }
        }
        BingoCelebration { id: celebration; centreY: card.y + card.height / 2 }
    }

    BlackoutWaiting { id: waiting }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: waiting.visible ? waiting.seatsY : 158
        spacing: 16
        opacity: result.visible ? 0 : 1
        enabled: !result.visible

        Behavior on y { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutCubic } }

        PartnerPanel { id: own }
        PartnerPanel { id: second }
        PartnerPanel { id: third }
        PartnerPanel { id: fourth }
    }
    PowerupBanner { id: banner; y: 146 }
    BlackoutResult { id: result; bottomClear: table.height - bingo.y + Theme.spaceLarge }
    RoomCorners { id: corners; roundRunning: game.roundRunning }
}
