import QtQuick
import Vantry

// The ranking of a round, the player's awards and the two ways on.
Item {
    id: result

    readonly property alias view: behaviour
    property bool won: false

    component Line: Item {
        id: line

        property int delay
        readonly property alias row: rank

        objectName: "rank"
        width: 900
        height: 156

        BlackoutRankUser { id: rank; m_RankIcon: medal; m_HeadIcon: portrait.image; m_UserName: name; m_Points: points; m_LightBg: own }
        PopIn { target: line; delay: line.delay }
        Plate { anchors.fill: parent }
        Plate { id: own; anchors.fill: parent; highlighted: true }
        Image { id: medal; x: 14; y: 8; width: 132; height: width }
        Portrait { id: portrait; x: 156; y: 12; width: 124 }
        Caption { id: name; objectName: "name"; x: 300; width: 330; height: 146; wrap: false; plain: true; horizontalAlignment: Qt.AlignLeft }
        Caption { id: points; objectName: "points"; x: 640; width: 230; height: 146; strong: true; wrap: false; size: 64; horizontalAlignment: Qt.AlignRight }
    }
    component Award: Well {
        readonly property alias label: amount

        width: 440
        height: 150
        dark: true

        Title { id: amount; anchors { fill: parent; margins: 12 } size: 84 }
    }

    objectName: "result"
    anchors.fill: parent
    visible: false

    BlackoutEndView {
        id: behaviour
        m_BackLobbyBtn: lobby
        m_NextRoundBtn: again
        m_RankList: [first.row, second.row, third.row, fourth.row]
        m_RewardText: coins.label
        m_TrophyText: trophies.label
        m_RankSpriteList: [1, 2, 3, 4].map(place => "icons/medal_" + place)
        onPlaced: place => {
            result.won = place === 1
            emblem.source = result.won ? "icons/trophy" : "icons/medal_" + Math.min(place, 4)
            Theme.sounds.play(result.won ? "reward/win" : "room/round_end")
        }
    }
    // The level-up panel slides out of the room's bar while the result shows: the medal stays below it.
    readonly property real belowLevelUp: 560
    // The two ways on stand above where BINGO was, so that a late tap on it cannot start another round.
    property real bottomClear: 270
    // They take taps once they have come in, after the lines.
    property bool ready: false

    onVisibleChanged: {
        ready = false
        if (visible)
            entrance.restart()
    }
    SequentialAnimation {
        id: entrance
        PauseAnimation { duration: 900 }
        ScriptAction { script: result.ready = true }
    }

    Item {
        id: stage
        anchors { top: parent.top; topMargin: result.belowLevelUp; bottom: ways.top; bottomMargin: Theme.spaceLarge }
        width: parent.width

        Column {
            id: content
            anchors.centerIn: parent
            // Short screens shrink the ranking rather than push the buttons off the bottom.
            scale: Math.min(1, stage.height / height)
            spacing: 36

            Item {
                width: board.width
                height: 320

                Rays { anchors.centerIn: emblem; golden: result.won }
                Image { id: emblem; objectName: "emblem"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; height: width; PopIn { target: emblem } }
            }
            Panel {
                id: board
                width: 1010
                height: lines.height + 190
                dark: true

                Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -80; tone: result.won ? "pink" : "violet"; key: result.won ? "room_won" : "room_round_over" }
                Column {
                    id: lines
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 130
                    spacing: 14

                    Line { id: first; delay: 100 }
                    Line { id: second; delay: 220 }
                    Line { id: third; delay: 340 }
                    Line { id: fourth; delay: 460 }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.space

                Award { id: coins; objectName: "coinAward" }
                Award { id: trophies; objectName: "trophyAward" }
            }
        }
    }
    Row {
        id: ways
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: result.bottomClear }
        spacing: Theme.space
        enabled: result.ready

        PopIn { target: ways; delay: 600 }
        GameButton { id: lobby; objectName: "lobby"; width: 400; height: 164; tone: "violet"; icon: "icons/home"; textSize: Theme.textLarge; key: "room_lobby" }
        GameButton { id: again; objectName: "again"; width: 570; height: 164; shining: true; key: "room_again" }
    }
    Confetti { visible: result.won; automatic: true; ParticleEnableCheck {} }
}
