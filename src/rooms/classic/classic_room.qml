import QtQuick
import Vantry

// The classic room. Its bundle gives it a game id and a backdrop.
Item {
    id: room

    property int gameId
    property string backdrop: "backdrops/violet"

    readonly property var multiples: [1, 2, 3, 5, 10]
    readonly property var powerupIcons: ({
        markNumber: "powerups/autoMark",
        coinsAwardThree: "icons/coins_1",
        coinsAwardFive: "icons/coins_3",
        coinsBall: "powerups/chooseOneFromMulti",
        numbersBall: "powerups/promptDrawBall",
        autoDaubing: "powerups/manualMark",
        coinsBox: "icons/chest"
    })

    anchors.fill: parent

    VOSource {}
    RoomSounds { id: caller; language: game.callerLanguage }
    Multiplayer {
        id: game
        m_GameID: room.gameId
        m_Multiples: room.multiples
        m_BallsView: strip.view
        m_UsersView: chat.users
        m_PatternMarker: goal.marker
        m_CardParent: cards
        m_CardTemplate: Component { ClassicCard {} }
        m_BuyCardView: purchase.view
        m_BingoWinnersView: winners
        m_BingoWinnersContent: winnerRow
        m_BingoWinnerTemplate: Component {
            Tappable {
                id: winner
                objectName: "winner"
                width: 140
                height: width

                readonly property UIUserImage userImage: UIUserImage { m_UserIcon: face.image }

                Portrait { id: face; width: winner.width }
                PopIn { target: winner }
            }
        }
        m_EndScreen: result.view
        infoPopup: "Popups/popup_info_Multiplayer"
        m_TipsParent: chat.view
        m_BingoTemplate: chat.bingoTip
        m_EnterRoomTemplate: chat.entryTip
        m_RoundStartTemplate: chat.startTip
        m_RoundOverTemplate: chat.overTip
        m_SoundDictionary: caller.sounds
        m_PowerUpsData: Object.keys(room.powerupIcons).map(type => powerupData.createObject(game, {
            type: type,
            m_Title: "powerup_" + type,
            m_Describe: "powerup_" + type + "_text",
            m_Icon: room.powerupIcons[type],
            m_MarkIcon: type === "coinsBox" ? "icons/chest" : "icons/coin"
        }))
        m_ChargerView: charger
        m_ChargeBar: charger.bar
        m_ChargeParticle: charger.sparks
        m_ChargeIcon: spark
        m_PowerUpBtn: charger.button
        m_PowerUpIcon: charger.icon
        m_LuckyBall: charger.rest
        onBingoWon: celebration.play()
        onPowerupStarted: type => banner.announce(type, room.powerupIcons[type])
    }
    Component {
        id: powerupData
        PowerUpData { m_MaskIcon: "marks/free"; m_Template: "lucky_ball"; m_ActiveSound: "room/powerup_use"; m_TriggerSound: "room/powerup_hit" }
    }

    Image { anchors.fill: parent; scaling: "Crop"; source: room.backdrop }

    BallStrip {
        id: strip
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150

        Image { id: machine; x: strip.head - width / 2; y: 14; width: 210; height: width; visible: strip.isEmpty; source: "icons/ball_machine"; Pulse { target: machine } }
        Title { x: 290; width: 740; height: strip.height; visible: strip.isEmpty; size: Theme.textLarge; key: "classic_get_ready" }
    }
    ClassicChat {
        id: chat
        x: 14
        y: cards.visible ? cards.y + cards.height + 16 : 1750
        width: parent.width - 2 * x
        height: parent.height - y - 14
    }
    ClassicGoal { id: goal; x: 14; y: 412 }
    Grid {
        id: cards
        objectName: "cards"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 584
        columns: 2
        columnSpacing: 8
        rowSpacing: 12
        visible: false

        ClassicCard {}
    }
    Well {
        anchors.fill: charger
        dark: true
        visible: !charger.visible

        MultiplayerRoundInfo {}
        Caption { objectName: "roundInfo"; anchors { fill: parent; margins: 14 } light: true; strong: true; size: Theme.textSmall }
    }
    ClassicCharger { id: charger; x: parent.width - width - 14; y: goal.y; height: goal.height }
    ClassicPurchase { id: purchase; anchors.horizontalCenter: parent.horizontalCenter; y: 680; multiples: room.multiples }
    Image { id: spark; width: 96; height: width; visible: false; source: "icons/energy" }
    PowerupBanner { id: banner; y: Math.min(chat.y, room.height - height) }
    BingoCelebration { id: celebration; centreY: cards.y + cards.height / 2; showsWord: false }
    ClassicResult { id: result }

    Panel {
        id: winners
        objectName: "winners"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 178
        width: 1085
        height: 214
        rim: 12
        dark: true
        visible: false

        Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -30; height: 68; tone: "pink"; key: "classic_winners" }
        ScrollView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            width: Math.min(winnerRow.width, parent.width - 80)
            height: 140
            horizontal: true

            Row { id: winnerRow; spacing: Theme.space }
        }
    }
    RoomCorners { roundRunning: game.roundRunning }
    HappyHourGauge { x: (parent.width - width) / 2; y: 520 }
}
