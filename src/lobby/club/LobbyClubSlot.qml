import QtQuick
import Vantry

// The club button on the lobby's right edge, with the season's countdown, and the lock and level below the clubs' level.
// While the clubs are shut to the player, or out of date, it opens nothing, so it takes no tap and lies flat, as a sign
// rather than a button, under the mask of its reason.
Tappable {
    id: slot
    objectName: "clubButton"

    width: 170
    height: 196
    enabled: !club.locked

    onClicked: club.open()

    LobbyClubButton {
        id: club
        m_ClubAnimator: animator
        m_TimingObj: timing
        m_TimingText: timing.label
        m_LockMaskOutDate: outDate
        m_LockMaskIsBlock: blocked
        m_LevelLock: levelLock
        m_LevelText: levelLabel.label
    }

    Slab {
        id: face
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 150
        height: 150
        radius: height / 2
        tone: club.locked ? "grey" : "pink"
        lip: club.locked ? 0 : Math.round(height * 0.1)
        opacity: club.locked ? 0.8 : 1

        Image {
            anchors { centerIn: parent; verticalCenterOffset: -face.lip / 2 }
            width: 104
            height: 104
            source: "icons/club"
            grey: club.locked
        }
    }
    Title {
        anchors { horizontalCenter: parent.horizontalCenter; top: face.bottom; topMargin: -14 }
        width: parent.width
        height: 44
        size: Theme.textTiny
        key: "lobby_club_button"
        visible: !timing.visible
    }
    Badge {
        id: timing
        objectName: "clubSeason"
        anchors { horizontalCenter: parent.horizontalCenter; top: face.bottom; topMargin: -18 }
        // The button stands at the screen's edge: a longer countdown shrinks instead.
        width: Math.min(implicitWidth, slot.width)
        label.minimumSize: 20
        height: 52
        tone: "violet"
        visible: false
    }
    Item {
        id: levelLock
        objectName: "clubLock"
        anchors.fill: face
        visible: false

        Image { anchors { right: parent.right; top: parent.top; margins: -6 } width: 64; height: 64; source: "icons/lock" }
        Badge {
            id: levelLabel
            objectName: "clubLevel"
            // On the face's lower rim, clear of the season's countdown below it.
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            height: 48
            tone: "gold"
        }
    }
    Image {
        id: blocked
        objectName: "clubBlocked"
        anchors.centerIn: face
        width: 96
        height: 96
        source: "icons/lock"
        visible: false
    }
    Item {
        id: outDate
        objectName: "clubOutDate"
        anchors.centerIn: face
        width: 112
        height: 112
        visible: false

        Image { anchors.fill: parent; source: "icons/clock" }
        Image { anchors { right: parent.right; bottom: parent.bottom; margins: -10 } width: 60; height: 60; source: "icons/lock" }
    }

    // The masks drop onto the face; the unlock shakes the lock loose and lets it fly off, and the season's face
    // breathes once.
    Animator {
        id: animator
        objectName: "clubAnimator"
        initial: "Idle"

        AnimatorState {
            name: "OutDateLock"
            whenFlag: "ClubOutDateLock"
            ParallelAnimation {
                NumberAnimation { target: outDate; property: "scale"; from: 1.6; to: 1; duration: 300; easing.type: Easing.OutBack }
                NumberAnimation { target: outDate; property: "opacity"; from: 0; to: 1; duration: 200 }
            }
        }
        AnimatorState {
            name: "BlockLock"
            whenFlag: "ClubBlockLock"
            ParallelAnimation {
                NumberAnimation { target: blocked; property: "scale"; from: 1.6; to: 1; duration: 300; easing.type: Easing.OutBack }
                NumberAnimation { target: blocked; property: "opacity"; from: 0; to: 1; duration: 200 }
            }
        }
        AnimatorState {
            name: "UnLock"
            trigger: "ClubUnLock"
            SequentialAnimation {
                SequentialAnimation {
                    loops: 3
                    NumberAnimation { targets: [outDate, blocked]; property: "rotation"; to: 12; duration: 60 }
                    NumberAnimation { targets: [outDate, blocked]; property: "rotation"; to: -12; duration: 60 }
                }
                NumberAnimation { targets: [outDate, blocked]; property: "rotation"; to: 0; duration: 40 }
                ParallelAnimation {
                    NumberAnimation { targets: [outDate, blocked]; property: "scale"; to: 1.8; duration: 300; easing.type: Easing.InQuad }
                    NumberAnimation { targets: [outDate, blocked]; property: "opacity"; to: 0; duration: 300 }
                }
            }
        }
        AnimatorState {
            name: "Season"
            whenFlag: "ClubSeason"
            SequentialAnimation {
                NumberAnimation { target: face; property: "scale"; to: 1.08; duration: 220; easing.type: Easing.OutQuad }
                NumberAnimation { target: face; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
        }
        AnimatorState {
            name: "Idle"
            whenFlag: "ClubIdle"
        }
    }
}
