import QtQuick
import Vantry

// An album's cover in the carousel, which opens into the book of its pages. Its bundle gives the picture, the name
// (one text, or one by language) and the music.
Item {
    id: root

    property string cover
    property var title
    property string music

    width: 1020
    height: 1480

    PuzzleAlbum {
        m_Bookmark: bookmark.label
        m_Animator: animator
        m_Background: face
        m_OpenButton: open
        m_ReturnButton: back
        m_CloseButton: close
        m_Content: book
        m_Lock: lock
        m_LockInfo: lockInfo
        m_LeftArrow: left
        m_RightArrow: right
        m_HandHint: hand
        m_RewardAnimator: rewardAnimator
        m_RewardCoinPart: coinPart
        m_RewardCompletedPart: donePart
        m_RewardAmount: amount
        m_RewardCoinIcon: coinIcon
        m_RewardChipIcon: chipIcon
        m_TimeWindow: timeWindow
        m_TimeText: timer
        m_Music: root.music
        m_Title: titleRibbon.label
        m_TitleTexts: root.title
    }

    Item {
        id: body
        anchors.fill: parent

        Animator {
            id: animator
            initial: "Idle"

            AnimatorState { name: "Idle"; ScriptAction { script: { picture.grey = false; face.opacity = 1 } } }
            AnimatorState { name: "Lock"; ScriptAction { script: picture.grey = true } }
            AnimatorState {
                name: "ShowAlbum"
                SequentialAnimation {
                    NumberAnimation { target: face; property: "scale"; from: 0.92; to: 1; duration: 500; easing.type: Easing.OutBack }
                }
            }
            AnimatorState {
                name: "ScaleOpen"
                ParallelAnimation {
                    NumberAnimation { target: face; property: "opacity"; to: 0; duration: 350 }
                    SequentialAnimation {
                        PropertyAction { target: book; property: "visible"; value: true }
                        NumberAnimation { target: book; property: "scale"; from: 0.6; to: 1; duration: 450; easing.type: Easing.OutBack }
                    }
                }
            }
            AnimatorState {
                name: "Close"
                SequentialAnimation {
                    NumberAnimation { target: book; property: "scale"; to: 0.6; duration: 250 }
                    PropertyAction { target: book; property: "visible"; value: false }
                    NumberAnimation { target: face; property: "opacity"; to: 1; duration: 300 }
                }
            }
        }

        // The cover.
        Item {
            id: face
            anchors.fill: parent

            Slab { anchors { fill: parent; margins: 20 } radius: Theme.radiusLarge; tone: "gold"; lip: 14 }
            Image { id: picture; objectName: "album_cover"; anchors { fill: parent; margins: 48 } source: root.cover; scaling: "Crop" }
            Ribbon { id: titleRibbon; objectName: "album_title"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 } width: 700; tone: "pink" }
            Item {
                id: timeWindow
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
                width: 560
                height: 80
                visible: false

                Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.scrim; opacity: 0.75 }
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spaceSmall
                    Image { width: 56; height: 56; source: "icons/clock" }
                    Title { id: timer; objectName: "album_timer"; width: 440; height: 64; size: Theme.textBody; golden: true }
                }
            }
            Image { id: lock; objectName: "album_lock"; anchors.centerIn: parent; width: 320; height: 320; source: "icons/lock" }
            GameButton { id: open; objectName: "album_open"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 } width: 440; tone: "go"; key: "puzzle_open" }
            Image { id: hand; objectName: "album_hand"; anchors { left: open.right; top: open.verticalCenter; leftMargin: -60 } width: 150; height: 150; source: "icons/hand"; transform: Bob { target: hand } }
            Item {
                id: lockInfo
                objectName: "album_lock_info"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: lock.top; bottomMargin: 20 }
                width: 700
                height: 170

                Bubble { anchors.fill: parent; tailX: width / 2 }
                Caption { anchors { fill: parent; margins: Theme.space } key: "puzzle_album_locked" }
            }
        }

        // The book, while it is open.
        Item {
            id: book
            objectName: "album_book"
            anchors { fill: parent; topMargin: 100; bottomMargin: 150 }
            visible: false
        }
        IconButton { id: back; objectName: "album_return"; anchors { left: parent.left; top: parent.top; margins: 10 } width: 110; icon: "icons/back"; tone: "violet" }
        IconButton { id: left; objectName: "page_previous"; anchors { left: parent.left; verticalCenter: book.verticalCenter; leftMargin: -6 } width: 110; icon: "icons/arrow_left"; tone: "blue" }
        IconButton { id: right; objectName: "page_next"; anchors { right: parent.right; verticalCenter: book.verticalCenter; rightMargin: -6 } width: 110; icon: "icons/arrow_right"; tone: "blue" }

        // What the page shown pays.
        Item {
            id: reward
            objectName: "album_reward"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            width: 640
            height: 110
            opacity: 0

            Animator {
                id: rewardAnimator
                AnimatorState { name: "ShowCoinsBar"; NumberAnimation { target: reward; property: "opacity"; to: 1; duration: 250 } }
                AnimatorState { name: "HideCoinsBar"; NumberAnimation { target: reward; property: "opacity"; to: 0; duration: 200 } }
                AnimatorState { name: "CoinsBarDown"; NumberAnimation { target: reward; property: "opacity"; to: 0; duration: 200 } }
            }
            Slab { anchors.fill: parent; radius: height / 2; tone: "violet" }
            Row {
                id: coinPart
                anchors.centerIn: parent
                spacing: Theme.spaceSmall

                Caption { width: 220; height: 70; light: true; strong: true; key: "puzzle_reward"; wrap: false }
                Image { id: coinIcon; width: 76; height: 76; source: "icons/coin" }
                Image { id: chipIcon; width: 76; height: 76; source: "icons/chip" }
                Title { id: amount; objectName: "album_reward_amount"; width: 260; height: 76; size: Theme.textLarge; golden: true }
            }
            Row {
                id: donePart
                anchors.centerIn: parent
                spacing: Theme.spaceSmall

                Image { width: 76; height: 76; source: "icons/check" }
                Title { width: 400; height: 76; size: Theme.textLarge; key: "puzzle_completed" }
            }
        }
        Badge { id: bookmark; objectName: "album_bookmark"; anchors { right: parent.right; top: parent.top; margins: 30 } height: 80; tone: "gold" }
        IconButton { id: close; objectName: "album_close"; anchors { right: parent.right; top: bookmark.bottom; margins: 10 } width: 110; icon: "icons/close"; tone: "danger" }
    }
}
