import QtQuick
import Vantry

// The album screen: a progress bar while the covers come, then the carousel of albums.
Item {
    id: root

    anchors.fill: parent

    PuzzlePopup {
        id: popup
        m_AlbumParent: covers
        m_Carousel: snap
        m_CarouselScroll: carousel
        m_CarouselView: carouselView
        m_LeftArrow: previousMotion
        m_RightArrow: nextMotion
        m_Loading: progress
        m_LoadingView: loadingView
        m_NoCoversView: noCovers
        m_InfoPanel: info
        m_VideoButton: video
        m_Sound: voice
        m_OpenSound: "ui/popup_open"
        m_CloseSound: "ui/popup_close"
        m_OpenClip: "ui/whoosh"
        m_CloseClip: "ui/whoosh"
        m_TurnClip: "ui/tick"
        m_FinishClip: "reward/win"
        m_PraiseClip: "reward/level_up"
        m_FireworkClip: "reward/sparkle"
        m_PieceClip: "reward/coin"
    }
    VOSource { id: voice }

    PointerArea {
        id: stage
        anchors.centerIn: parent
        width: 1060
        height: 1780
        clip: true

        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.night; border.color: Theme.goldLight; border.width: 6 }
        Backdrop { anchors { fill: parent; margins: 6 } mood: "night" }
        Rays { anchors.centerIn: parent; width: 1500; opacity: 0.25 }
        Ribbon { id: heading; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } width: 620; tone: "violet"; key: "puzzle_title" }

        Item {
            id: loadingView
            objectName: "puzzle_loading"
            anchors.centerIn: parent
            width: 760
            height: 300

            Image { anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: Theme.space } width: 180; height: 180; source: "icons/puzzle" }
            ProgressBar { id: bar; anchors.centerIn: parent; width: parent.width; height: 80; tone: "gold" }
            UIFloatLoading { id: progress; m_FillIcon: bar.gauge; m_TextProcess: bar.label }
        }
        Column {
            id: noCovers
            objectName: "puzzle_no_covers"
            anchors.centerIn: parent
            width: 760
            spacing: Theme.spaceLarge

            Image { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 220; source: "icons/puzzle"; opacity: 0.6 }
            Caption { objectName: "puzzle_no_covers_text"; width: parent.width; height: 160; light: true; key: "puzzle_covers_failed" }
        }
        // While the covers come the back key waits, and without a cover there is no album's own close: this is the
        // way out.
        IconButton {
            objectName: "puzzle_loading_close"
            anchors { right: parent.right; top: parent.top; margins: Theme.space }
            width: 110
            icon: "icons/close"
            tone: "danger"
            visible: !carouselView.visible
            onClicked: popup.ClosePopup()
        }

        Item {
            id: carouselView
            objectName: "puzzle_carousel"
            anchors { fill: parent; topMargin: 150; bottomMargin: 150 }

            ScrollView {
                id: carousel
                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                horizontal: true
                inertia: false

                ScrollSnapWithAutoLoop { id: snap; listContainerTransform: covers; prevButton: previous; nextButton: next }
                Row { id: covers }
            }
            // An arrow that leads somewhere nudges towards it; one at the end of the row rests.
            IconButton {
                id: previous
                objectName: "album_previous"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: -10 }
                width: 110
                icon: "icons/arrow_left"
                tone: "violet"
                transform: Translate { id: previousShift }

                Animator {
                    id: previousMotion
                    initial: "Idle"

                    AnimatorState { name: "Idle"; NumberAnimation { target: previousShift; property: "x"; to: 0; duration: 150 } }
                    AnimatorState {
                        name: "LeftBtnMove"
                        SequentialAnimation {
                            loops: Animation.Infinite
                            NumberAnimation { target: previousShift; property: "x"; from: 0; to: -14; duration: 400; easing.type: Easing.OutQuad }
                            NumberAnimation { target: previousShift; property: "x"; to: 0; duration: 400; easing.type: Easing.InQuad }
                        }
                    }
                }
            }
            IconButton {
                id: next
                objectName: "album_next"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: -10 }
                width: 110
                icon: "icons/arrow_right"
                tone: "violet"
                transform: Translate { id: nextShift }

                Animator {
                    id: nextMotion
                    initial: "Idle"

                    AnimatorState { name: "Idle"; NumberAnimation { target: nextShift; property: "x"; to: 0; duration: 150 } }
                    AnimatorState {
                        name: "RightBtnMove"
                        SequentialAnimation {
                            loops: Animation.Infinite
                            NumberAnimation { target: nextShift; property: "x"; from: 0; to: 14; duration: 400; easing.type: Easing.OutQuad }
                            NumberAnimation { target: nextShift; property: "x"; to: 0; duration: 400; easing.type: Easing.InQuad }
                        }
                    }
                }
            }
        }

        Row {
            anchors { left: parent.left; bottom: parent.bottom; margins: 30 }
            spacing: Theme.space

            IconButton { objectName: "puzzle_info"; width: 110; icon: "icons/help"; tone: "blue"; onClicked: popup.OnOpenInfo() }
            IconButton { id: video; objectName: "puzzle_video"; width: 110; icon: "icons/play"; tone: "pink"; onClicked: popup.OnWatchVideo() }
        }

        // Slides in from the left.
        Panel {
            id: info
            objectName: "puzzle_info_panel"
            y: 320
            width: 740
            height: 1100

            Column {
                anchors { fill: parent; margins: 40 }
                spacing: Theme.space

                // Clear of the close button in the corner.
                Title { anchors.horizontalCenter: parent.horizontalCenter; width: parent.width - 200; height: 90; size: Theme.textTitle; tone: "violet"; key: "puzzle_info_title" }
                Repeater {
                    model: [["icons/ball_machine", "puzzle_info_play"], ["icons/puzzle", "puzzle_info_page"], ["icons/coins_3", "puzzle_info_collect"], ["icons/lock", "puzzle_info_next"]]

                    Row {
                        required property var modelData
                        spacing: Theme.space

                        Slab { width: 130; height: 130; radius: 65; tone: "violet"; Image { anchors.centerIn: parent; width: 84; height: 84; source: modelData[0] } }
                        Caption { width: 740 - 80 - 130 - Theme.space; height: 190; key: modelData[1] }
                    }
                }
            }
            IconButton { objectName: "puzzle_info_close"; anchors { right: parent.right; top: parent.top; margins: Theme.spaceSmall } width: 110; icon: "icons/close"; tone: "danger"; onClicked: popup.OnCloseInfo() }
        }
    }
}
