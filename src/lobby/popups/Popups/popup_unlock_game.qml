import QtQuick
import Vantry

Item {
    id: root

    anchors.fill: parent

    UnlockNewGameController { id: popup }
    UnlockNewGameView {
        m_StarAnimationTrigger: starsDone
        m_LockAnimation: lockDone
        m_UnlockAnimation: unlockDone
        m_Lock: lockAnimator
        m_Unlocked: unlocked
        m_BurstEffect: Component { Burst { anchors.centerIn: parent; automatic: true; reach: 520; count: 24 } }
        m_Titles: titles
        m_Buttons: buttons
        m_XButton: close
        m_ClickBlock: clickBlock
        m_PlayTheGame: play
        m_GameIcon: icon
    }
    AnimationEvent { id: starsDone }
    AnimationEvent { id: lockDone }
    AnimationEvent { id: unlockDone }

    Rays { anchors.centerIn: parent; width: 1000 }
    Image {
        id: star
        anchors.centerIn: parent
        width: 560
        height: width
        source: "icons/star_gold"

        SequentialAnimation {
            running: star.visible

            ParallelAnimation {
                NumberAnimation { target: star; property: "rotation"; from: -200; to: 0; duration: 800; easing.type: Easing.OutCubic }
                NumberAnimation { target: star; property: "scale"; from: 0; to: 1; duration: 800; easing.type: Easing.OutBack }
            }
            ScriptAction { script: starsDone.OnAnimationFinish() }
        }
    }
    Image {
        id: lock
        anchors.centerIn: parent
        width: 300
        height: width
        source: "icons/lock"

        Animator {
            id: lockAnimator

            AnimatorState {
                name: "Animate"

                SequentialAnimation {
                    SequentialAnimation {
                        loops: 3

                        NumberAnimation { target: lock; property: "rotation"; to: 14; duration: 90 }
                        NumberAnimation { target: lock; property: "rotation"; to: -14; duration: 90 }
                    }
                    NumberAnimation { target: lock; property: "opacity"; to: 0; duration: Theme.quick }
                    ScriptAction { script: lockDone.OnAnimationFinish() }
                }
            }
        }
    }
    Panel {
        id: unlocked
        anchors.centerIn: parent
        width: 580
        height: width
        dark: true
        radius: 120

        VOSource { initAudio: "reward/win" }
        Glow { anchors.fill: parent; color: Theme.tones.pink.base }
        Image { id: icon; anchors { fill: parent; margins: 70 } source: "icons/card" }
        SequentialAnimation {
            running: unlocked.visible

            NumberAnimation { target: unlocked; property: "scale"; from: 0.3; to: 1; duration: 500; easing.type: Easing.OutBack }
            ScriptAction { script: unlockDone.OnAnimationFinish() }
        }
    }
    Column {
        id: titles
        anchors { centerIn: parent; verticalCenterOffset: -520 }
        spacing: 70

        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; width: 820; height: 160; key: "unlock_game_title" }
        Title { width: 960; size: 50; wrap: true; key: "unlock_game_text" }
    }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 480 }

        Group { id: buttons }
        GameButton { id: play; objectName: "play"; anchors.centerIn: parent; width: 600; height: 180; shining: true; key: "play" }
    }
    IconButton {
        id: close
        objectName: "close"
        // Beside the ribbon, where a framed popup has it, and clear of the header on a short screen.
        x: parent.width - width - Theme.space
        y: titles.y + (ribbon.height - height) / 2
        tone: "danger"
        icon: "icons/close"
        onClicked: popup.ClosePopup()
    }
    PointerArea { id: clickBlock; anchors.fill: parent }
}
