import QtQuick
import Vantry

// The book of an album's pages. Its bundle gives, for each page, the picture, the name (one text, or one by language)
// and the grid its pieces are cut in; the book makes a page of each, and cuts its picture into pieces.
Item {
    id: root

    property var pictures: []
    property var titles: []
    property var columns: []
    property var rows: []

    anchors.fill: parent

    PuzzleBook {
        m_Pictures: root.pictures
        m_Titles: root.titles
        m_Columns: root.columns
        m_Rows: root.rows
        m_Page: Component {
        Item {
            id: page


            PuzzlePage {
                id: behaviour
                m_Title: name
                m_FullPicture: full
                m_PiecesParent: grid
                m_Lock: lock
                m_CollectButton: collect
                m_StartTip: tip
                m_Reward: reward
                m_RewardText: rewardAmount
                m_RewardCoinIcon: rewardCoin
                m_RewardChipIcon: rewardChip
                m_InfoView: infoView
                m_InfoClose: infoClose
                m_LeftBackground: leftBack
                m_RightBackground: rightBack
                m_PlayWay: byPlay
                m_BuyWay: byPurchase
                m_LevelUpWay: byLevel
                m_InfoScroll: infoScroll
                m_Animator: animator
            }
            Animator {
                id: animator
                initial: "Default"

                AnimatorState { name: "Default"; ScriptAction { script: { page.x = 0; page.opacity = 1; page.scale = 1 } } }
                AnimatorState {
                    name: "TurnNextPage"
                    ParallelAnimation {
                        NumberAnimation { target: page; property: "x"; to: -page.width; duration: 450; easing.type: Easing.InQuad }
                        NumberAnimation { target: page; property: "opacity"; to: 0; duration: 450 }
                    }
                }
                AnimatorState {
                    name: "TurnLastPage"
                    ParallelAnimation {
                        NumberAnimation { target: page; property: "x"; to: 0; duration: 450; easing.type: Easing.OutQuad }
                        NumberAnimation { target: page; property: "opacity"; to: 1; duration: 450 }
                    }
                }
                AnimatorState {
                    name: "FinishPuzzle"
                    SequentialAnimation {
                        ScriptAction { script: behaviour.ShowFullPage() }
                        NumberAnimation { target: full; property: "opacity"; from: 0; to: 1; duration: 400 }
                        ScriptAction { script: { burst.play(); behaviour.PlayFireworkSFX() } }
                        PauseAnimation { duration: 300 }
                        ScriptAction { script: behaviour.ThisGreat() }
                        NumberAnimation { target: reward; property: "scale"; from: 0.5; to: 1; duration: 350; easing.type: Easing.OutBack }
                    }
                }
                AnimatorState {
                    name: "PutBackPage"
                    SequentialAnimation {
                        NumberAnimation { target: page; property: "scale"; to: 0.94; duration: 150 }
                        NumberAnimation { target: page; property: "scale"; to: 1; duration: 250; easing.type: Easing.OutBack }
                        ScriptAction { script: behaviour.Revert() }
                    }
                }
            }

            Panel { anchors.fill: parent; radius: Theme.radiusLarge }
            Title { id: name; objectName: "page_title"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } width: parent.width - 260; height: 80; size: Theme.textTitle; tone: "violet" }

            Item {
                id: board
                anchors { horizontalCenter: parent.horizontalCenter; top: name.bottom; topMargin: 24 }
                width: parent.width - 120
                height: width * 1.05

                Rectangle { anchors { fill: parent; margins: -8 } radius: Theme.radius; color: Theme.creamEdge }
                Item { id: grid; anchors.fill: parent }
                Image { id: full; objectName: "page_full"; anchors.fill: parent; scaling: "Crop"; visible: false }
                Burst { id: burst; anchors.centerIn: parent }
                Item {
                    id: lock
                    objectName: "page_lock"
                    anchors.fill: parent
                    visible: false

                    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.night; opacity: 0.85 }
                    Image { anchors.centerIn: parent; width: 260; height: 260; source: "icons/lock" }
                }
            }

            Caption { id: tip; objectName: "page_tip"; anchors { horizontalCenter: parent.horizontalCenter; top: board.bottom; topMargin: 30 } width: parent.width - 160; height: 120; key: "puzzle_start_tip" }
            Row {
                id: reward
                objectName: "page_reward"
                anchors { horizontalCenter: parent.horizontalCenter; top: board.bottom; topMargin: 24 }
                spacing: Theme.space

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spaceSmall
                    Image { id: rewardCoin; width: 80; height: 80; source: "icons/coin" }
                    Image { id: rewardChip; width: 80; height: 80; source: "icons/chip" }
                    Title { id: rewardAmount; objectName: "page_reward_amount"; width: 240; height: 80; size: Theme.textLarge; golden: true }
                }
                GameButton { id: collect; objectName: "page_collect"; width: 340; tone: "go"; key: "puzzle_collect"; shining: true }
            }

            // Where a missing piece can be had.
            Item {
                id: infoView
                objectName: "piece_info_view"
                width: 480
                height: 520

                // Its tail points at the tapped piece's button.
                Bubble { id: leftBack; objectName: "piece_info_bubble"; anchors.fill: parent }
                Bubble { id: rightBack; objectName: "piece_info_bubble"; anchors.fill: parent }
                ScrollView {
                    id: infoScroll
                    objectName: "piece_info_ways"
                    anchors { fill: parent; margins: Theme.space; topMargin: 130 }

                    Column {
                        width: infoScroll.width
                        spacing: Theme.spaceSmall
                        Caption { id: byPlay; objectName: "piece_by_play"; width: parent.width; height: 120; key: "puzzle_piece_by_play" }
                        Caption { id: byPurchase; objectName: "piece_by_purchase"; width: parent.width; height: 120; key: "puzzle_piece_by_purchase" }
                        Caption { id: byLevel; objectName: "piece_by_level"; width: parent.width; height: 120; key: "puzzle_piece_by_level" }
                    }
                }
                // The title takes two lines beside the close button, and the ways to a piece start below both.
                Title { objectName: "piece_info_title"; anchors { left: parent.left; top: parent.top; leftMargin: Theme.space; topMargin: 16 } width: parent.width - Theme.space - 112; height: 104; size: Theme.textBody; minimumSize: 30; wrap: true; tone: "violet"; key: "puzzle_piece_where" }
                IconButton { id: infoClose; objectName: "piece_info_close"; anchors { right: parent.right; top: parent.top; margins: 8 } width: 90; icon: "icons/close"; tone: "danger" }
            }
        }
        }
        m_Piece: Component {
            Item {
                id: cell

                PuzzlePiece { m_Image: part; m_Picture: picture; m_Mask: mask; m_InfoButton: pieceInfo; m_Animator: pieceAnimator }
                Animator {
                    id: pieceAnimator
                    AnimatorState {
                        name: "PieceBlast"
                        SequentialAnimation {
                            NumberAnimation { target: mask; property: "opacity"; to: 0; duration: 250 }
                            PropertyAction { target: mask; property: "visible"; value: false }
                            NumberAnimation { target: part; property: "scale"; from: 1.25; to: 1; duration: 300; easing.type: Easing.OutBack }
                        }
                    }
                }
                Item {
                    id: part
                    anchors.fill: parent
                    clip: true

                    Image { id: picture; scaling: "Crop" }
                    Rectangle { anchors.fill: parent; color: "transparent"; border.color: Theme.cream; border.width: 3 }
                }
                Item {
                    id: mask
                    objectName: "piece_mask"
                    anchors.fill: parent

                    Rectangle { anchors { fill: parent; margins: 3 } radius: Theme.radiusSmall; color: Theme.violetDark; opacity: 0.92 }
                    Image { anchors.centerIn: parent; width: Math.min(parent.width, parent.height) * 0.45; height: width; source: "icons/puzzle"; opacity: 0.35 }
                }
                IconButton { id: pieceInfo; objectName: "piece_info"; anchors.centerIn: parent; width: 110; icon: "icons/info"; tone: "blue"; opacity: 0.9 }
            }
        }
    }
}
