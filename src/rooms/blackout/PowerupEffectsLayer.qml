import QtQuick
import Vantry

// What the power-ups play over the card. It takes no touches.
Item {
    id: effects

    property Item clock
    property Item tray
    property Item card
    readonly property alias addTime: addTimeEffect
    readonly property alias appoint: appointEffect
    readonly property alias hitDouble: hitDoubleEffect
    readonly property alias random: randomEffect

    // Grows, stays and fades.
    component Flash: SequentialAnimation {
        id: flash

        property Item target

        PropertyAction { target: flash.target; property: "opacity"; value: 1 }
        NumberAnimation { target: flash.target; property: "scale"; from: 0.3; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
        NumberAnimation { target: flash.target; property: "opacity"; to: 0; duration: 700; easing.type: Easing.InQuart }
    }

    anchors.fill: parent

    PowerupAddTime {
        id: addTimeEffect
        m_Animator: addTimeAnimator
        m_AddTimeText: extraSeconds
        m_EffectObj: flyingClock
        m_StartPot: effects.tray
        m_EndPot: effects.clock
    }
    Animator { id: addTimeAnimator; AnimatorState { name: "Begin"; trigger: "Begin"; Flash { target: extraSeconds } } }
    Image { id: flyingClock; width: 170; height: width; visible: false; source: "powerups/extendTime" }
    Item {
        Title { id: extraSeconds; objectName: "extraSeconds"; x: 170; y: -height / 2; opacity: 0; size: 100; tone: "go"; color: Theme.tones.go.light }
    }

    PowerupAppointNumber { id: appointEffect; m_Animator: appointAnimator; m_BeaginEffect: chosen; m_Pool: hintPool; m_IngEffectParent: hints }
    ObjectPool { id: hintPool; m_Templates: ["TipsClick"]; m_AmountToBuffer: [0] }
    Animator {
        id: appointAnimator
        AnimatorState {
            name: "Apply"
            trigger: "Apply"
            ParallelAnimation {
                NumberAnimation { target: chosen; property: "scale"; from: 2.6; to: 1; duration: 1000; easing.type: Easing.InBack }
                SequentialAnimation {
                    PropertyAction { target: chosen; property: "opacity"; value: 1 }
                    PauseAnimation { duration: 1000 }
                    PropertyAction { target: chosen; property: "opacity"; value: 0 }
                }
            }
        }
    }
    Item { id: hints; anchors.fill: parent; visible: false }
    Image { id: chosen; width: 160; height: width; opacity: 0; source: "powerups/manualMark" }

    PowerupHitDouble { id: hitDoubleEffect; m_Animator: doubleAnimator; m_PointText: doubled; m_PointEffect: doubledSpot }
    Animator {
        id: doubleAnimator
        AnimatorState { name: "Begin"; trigger: "Begin"; ScriptAction { script: hitDoubleEffect.PlayIng() } }
        AnimatorState {
            name: "Apply"
            trigger: "Apply"
            SequentialAnimation {
                Flash { target: doubledSpot }
                ScriptAction { script: hitDoubleEffect.OnApplied() }
            }
        }
    }
    Item {
        id: doubledSpot
        opacity: 0

        Image { anchors.centerIn: parent; width: 150; height: width; source: "powerups/nextNumDoublePoints" }
        Title { id: doubled; objectName: "doubled"; x: -width / 2; y: 50; golden: true }
    }

    PowerupRandomNumber { id: randomEffect; m_Animator: randomAnimator; m_Vo: randomVoice }
    VOSource { id: randomVoice }
    Animator {
        id: randomAnimator
        AnimatorState {
            name: "Begin"
            trigger: "Begin"
            SequentialAnimation {
                ParallelAnimation {
                    Flash { target: dice }
                    NumberAnimation { target: dice; property: "rotation"; from: -360; to: 0; duration: 1000; easing.type: Easing.OutCubic }
                }
                ScriptAction { script: randomEffect.OnMovedComplete() }
            }
        }
    }
    Image {
        id: dice
        anchors.horizontalCenter: parent.horizontalCenter
        y: effects.card ? effects.card.y + (effects.card.height - height) / 2 : 0
        width: 340
        height: width
        opacity: 0
        source: "powerups/autoMark"
    }
}
