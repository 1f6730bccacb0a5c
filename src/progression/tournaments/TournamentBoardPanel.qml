import QtQuick
import Vantry

// The tournament board, which slides in from the left edge. Its root is the board's parent, whose opacity the board
// sets; the panel inside it is what slides. Before the start it shows the pools, paid ranks, entrants, countdown and
// join; while the player plays, the leader pinned above the three ranks around the player, with the bet bar; then the
// result. "More" turns it over to the prize zones and the top three.
Item {
    id: root

    property bool golden: false
    // Where the panel stands while shown: below the left edge's buttons.
    property real panelTop: 640
    // On a short screen the panel shrinks to end above the lobby's Play button, which this much of the screen's foot
    // holds with the foot row.
    property real playClear: 500

    anchors.fill: parent

    Item {
        id: panel
        objectName: golden ? "tournament_board_golden" : "tournament_board"
        x: 0
        y: root.panelTop
        width: 600
        height: frame.height
        scale: Math.min(1, (root.height - root.playClear - root.panelTop) / height)
        transformOrigin: Item.TopLeft

        TournamentBoard {
            id: board
            m_EnterPanel: enter
            m_Ranlist: ranks
            m_EndPanel: over
            m_PreTimerTitle: preTitle
            m_PreTimer: preTimer
            m_PreTimerBar: preBar.gauge
            m_PrePrizePool: prePool
            m_PreGoldenPrizePool: root.golden ? preGoldenPool : null
            m_PrizeRank: paidRanks
            m_GoldenPrizeRank: null
            m_PreUserCount: entrants
            m_JoinBtn: join
            m_JoinPrice: join.label
            m_FreeJoinBtn: freeJoin
            m_TextJoinDes: joinText
            m_FirstPlayer: leader.player
            m_PlayerList: [row0.player, row1.player, row2.player]
            m_Timer: timer
            m_TimerBar: timerFill
            m_TotalPrize: pool
            m_TotalGoldenPrize: root.golden ? goldenPool : null
            m_GoldenLockText: root.golden ? goldenLimit : null
            m_GoldenPoolBackground: root.golden ? goldenWell : null
            m_GoldenLockMaterial: root.golden ? goldenLock : null
            betProgressBar: betBar
            m_BetRow: betRow
            m_OverText: overText
            m_LoadingIcon: waiting
            m_History: history
            m_PrizesView: prizePages
            m_GamesView: gamePages
            m_Games: [firstGame.game]
            m_PrizeItem: "TournamentPrizeCell"
            m_GameItem: "TournamentGameCell"
            m_BtnArena: arena
            m_HideButton: hide
            m_BackBtn: back
            m_MoreBtn: more
        }
        SocialUserPictureQueue {}

        PointerArea { anchors.fill: parent }
        Panel {
            id: frame
            width: parent.width
            height: body.y + body.height + 28
            dark: true
            radius: Theme.radiusLarge
        }
        Ribbon {
            id: heading
            x: 24
            y: -34
            width: 400
            height: 96
            tone: root.golden ? "gold" : "pink"
            key: root.golden ? "tournament_golden_title" : "tournament_title"
        }
        IconButton { id: arena; objectName: "tournament_arena"; x: 418; y: -28; width: 80; icon: "icons/trophy"; tone: "blue" }
        IconButton { id: hide; objectName: "tournament_hide"; x: 504; y: -28; width: 80; icon: "icons/arrow_left" }

        Column {
            id: body
            x: 24
            y: 84
            width: parent.width - 48
            spacing: 14

            // The tournament's games.
            Item {
                width: parent.width
                height: 150
                clip: true
                IconButton { id: gamesBack; x: 0; anchors.verticalCenter: parent.verticalCenter; width: 64; icon: "icons/arrow_left"; visible: gameRow.children.length > 2 }
                Item {
                    x: 72
                    width: parent.width - 144
                    height: parent.height
                    clip: true
                    Row {
                        id: gameRow
                        spacing: 8
                        UIPages { id: gamePages; m_BtnPre: gamesBack; m_BtnNext: gamesNext; m_PageWith: 158; m_Auto: true; m_CountOfPage: 2 }
                        TournamentGameCell { id: firstGame; objectName: "tournament_game"; visible: false }
                    }
                }
                IconButton { id: gamesNext; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 64; icon: "icons/arrow_right"; visible: gameRow.children.length > 2 }
            }

            Item {
                width: parent.width
                height: Math.max(enter.visible ? enter.height : 0, ranks.visible ? ranks.height : 0, over.visible ? over.height : 0, details.visible ? detailsColumn.height : 0)

                // Before the start, or before the player joins.
                Column {
                    id: enter
                    objectName: "tournament_enter"
                    width: parent.width
                    spacing: 12

                    Well {
                        width: parent.width
                        height: root.golden ? 200 : 120
                        dark: true
                        Caption { y: 8; width: parent.width; height: 34; light: true; key: "tournament_pool" }
                        Title { id: prePool; objectName: "tournament_pre_pool"; y: 40; width: parent.width; height: 70; size: Theme.textLarge; golden: true }
                        Title { id: preGoldenPool; objectName: "tournament_pre_golden_pool"; y: 116; width: parent.width; height: 70; size: Theme.textLarge; golden: true; visible: root.golden }
                    }
                    Row {
                        width: parent.width
                        spacing: 12
                        Plate {
                            width: (parent.width - 12) / 2
                            height: 110
                            dark: true
                            Caption { y: 8; width: parent.width; height: 36; light: true; key: "tournament_paid_ranks" }
                            Title { id: paidRanks; objectName: "tournament_paid_ranks"; y: 44; width: parent.width; height: 58; size: Theme.textBody }
                        }
                        Plate {
                            width: (parent.width - 12) / 2
                            height: 110
                            dark: true
                            Caption { y: 8; width: parent.width; height: 36; light: true; key: "tournament_players" }
                            Title { id: entrants; objectName: "tournament_entrants"; y: 44; width: parent.width; height: 58; size: Theme.textBody }
                        }
                    }
                    Caption { id: preTitle; objectName: "tournament_pre_title"; width: parent.width; height: 40; light: true }
                    Title { id: preTimer; objectName: "tournament_pre_timer"; width: parent.width; height: 76; size: Theme.textTitle }
                    ProgressBar { id: preBar; width: parent.width; height: 36; tone: "gold" }
                    Item {
                        width: parent.width
                        height: 130
                        GameButton { id: join; objectName: "tournament_join"; anchors.centerIn: parent; width: 400; height: 124; tone: "go"; shining: true; visible: false }
                        GameButton { id: freeJoin; objectName: "tournament_join_free"; anchors.centerIn: parent; width: 400; height: 124; tone: "go"; key: "tournament_join_free"; shining: true; visible: false }
                        Title { id: joinText; objectName: "tournament_join_text"; anchors.fill: parent; size: Theme.textBody; golden: true; wrap: true }
                    }
                }

                // While the player plays.
                Column {
                    id: ranks
                    objectName: "tournament_ranks"
                    width: parent.width
                    spacing: 10
                    visible: false

                    Row {
                        width: parent.width
                        spacing: 12
                        Well {
                            width: root.golden ? (parent.width - 12) / 2 : parent.width
                            height: 96
                            dark: true
                            Title { id: pool; objectName: "tournament_pool"; anchors.fill: parent; anchors.margins: 8; size: Theme.textLarge; golden: true }
                        }
                        Item {
                            visible: root.golden
                            width: (parent.width - 12) / 2
                            height: 96
                            Well { id: goldenWell; anchors.fill: parent; dark: true }
                            Title { id: goldenPool; objectName: "tournament_golden_pool"; anchors.fill: parent; anchors.margins: 8; size: Theme.textLarge }
                            Item {
                                id: goldenLock
                                objectName: "tournament_golden_lock"
                                anchors.fill: parent
                                visible: false
                                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.night; opacity: 0.45 }
                                Image { anchors { right: parent.right; top: parent.top; margins: -10 } width: 54; height: 54; source: "icons/lock" }
                            }
                        }
                    }
                    Caption { id: goldenLimit; objectName: "tournament_golden_limit"; width: parent.width; height: 36; light: true; soft: true; visible: root.golden }
                    Item {
                        width: parent.width
                        height: 64
                        Image { x: 0; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; source: "icons/clock" }
                        Item {
                            x: 70
                            width: parent.width - 250
                            height: 28
                            anchors.verticalCenter: parent.verticalCenter
                            clip: true
                            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.night }
                            Rectangle { id: timerFill; width: parent.width; height: parent.height; radius: height / 2; color: Theme.tones.gold.base }
                        }
                        Title { id: timer; objectName: "tournament_timer"; anchors.right: parent.right; width: 170; height: parent.height; size: Theme.textBody }
                    }
                    TournamentRankRow { id: leader; objectName: "tournament_leader"; width: parent.width; pinned: true }
                    Column {
                        width: parent.width
                        spacing: 8
                        TournamentRankRow { id: row0; objectName: "tournament_row"; width: parent.width }
                        TournamentRankRow { id: row1; objectName: "tournament_own_row"; width: parent.width; own: true }
                        TournamentRankRow { id: row2; objectName: "tournament_row"; width: parent.width }
                    }
                    Item {
                        id: betRow
                        objectName: "tournament_bet_row"
                        width: parent.width
                        height: 70
                        Caption { width: 150; height: parent.height; light: true; key: "tournament_bet" }
                        ProgressBar {
                            id: betSlider
                            x: 160
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 180
                            height: 36
                            tone: "pink"
                            Glow { id: betLight; anchors.centerIn: parent; width: parent.width + 60; height: 110; color: Theme.goldLight; opacity: 0.6; visible: false }
                            TournamentLightBall { id: left0 }
                            TournamentLightBall { id: left1 }
                            TournamentLightBall { id: left2 }
                            TournamentLightBall { id: left3 }
                            TournamentLightBall { id: right0 }
                            TournamentLightBall { id: right1 }
                            TournamentLightBall { id: right2 }
                            TournamentLightBall { id: right3 }
                            UIBetProgressBar {
                                id: betBar
                                m_BetProgressBar: betSlider
                                m_ProgressBarLight: betLight
                                m_LeftLightBalls: [left0, left1, left2, left3]
                                m_RightLightBalls: [right0, right1, right2, right3]
                                pathLeft: [Qt.vector2d(betSlider.width / 2, -10), Qt.vector2d(0, -10), Qt.vector2d(-12, 18), Qt.vector2d(0, 40), Qt.vector2d(betSlider.width / 2, 40)]
                                pathRight: [Qt.vector2d(betSlider.width / 2, 40), Qt.vector2d(betSlider.width, 40), Qt.vector2d(betSlider.width + 12, 18), Qt.vector2d(betSlider.width, -10), Qt.vector2d(betSlider.width / 2, -10)]
                            }
                        }
                    }
                }

                // The result.
                Column {
                    id: over
                    objectName: "tournament_over"
                    width: parent.width
                    spacing: 16
                    visible: false

                    Title { id: overText; objectName: "tournament_over_text"; width: parent.width; height: 120; size: Theme.textLarge; wrap: true; key: "tournament_counting" }
                    Spinner { id: waiting; anchors.horizontalCenter: parent.horizontalCenter; width: 200 }
                    GameButton { id: history; objectName: "tournament_history"; anchors.horizontalCenter: parent.horizontalCenter; width: 400; height: 120; tone: "violet"; key: "tournament_history"; visible: false }
                }

                // The prize zones and the top three.
                Item {
                  id: details
                  objectName: "tournament_details"
                  anchors.fill: parent
                  visible: false
                  z: 1

                  PointerArea { anchors.fill: parent }
                  Rectangle { anchors.fill: parent; anchors.margins: -8; radius: Theme.radius; color: Theme.violetDark }
                  Column {
                    id: detailsColumn
                    width: parent.width
                    spacing: 12

                    Caption { width: parent.width; height: 40; light: true; key: "tournament_prizes" }
                    Item {
                        width: parent.width
                        height: 132
                        IconButton { id: prizesBack; anchors.verticalCenter: parent.verticalCenter; width: 56; icon: "icons/arrow_left" }
                        Item {
                            x: 64
                            width: parent.width - 128
                            height: parent.height
                            clip: true
                            Row {
                                UIPages { id: prizePages; m_BtnPre: prizesBack; m_BtnNext: prizesNext; m_PageWith: 336; m_CountOfPage: 2 }
                                TournamentPrizeCell { visible: false }
                            }
                        }
                        IconButton { id: prizesNext; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 56; icon: "icons/arrow_right" }
                    }
                    Caption { width: parent.width; height: 40; light: true; key: "tournament_top3" }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        TournamentWinnerSlot { place: 1 }
                        TournamentWinnerSlot { place: 2 }
                        TournamentWinnerSlot { place: 3 }
                    }
                  }
                }
            }

            Item {
                width: parent.width
                height: 96
                GameButton {
                    id: more
                    objectName: "tournament_more"
                    anchors.centerIn: parent
                    width: 300
                    height: 96
                    tone: "violet"
                    key: "tournament_more"
                    visible: !details.visible
                    onClicked: details.visible = true
                }
                GameButton {
                    id: back
                    objectName: "tournament_back"
                    anchors.centerIn: parent
                    width: 300
                    height: 96
                    tone: "violet"
                    key: "tournament_back"
                    visible: details.visible
                    onClicked: details.visible = false
                }
            }
        }
    }
}
