import QtQuick
import Vantry

PopupWindow {
    id: window

    objectName: "popup_scratch_card"
    titleKey: "popup_scratch_card_title"
    closable: false
    spacing: Theme.space
    popup: ScratchCard { m_CollectBtn: collect; m_ItemsParent: items; m_Animator: animator; m_AllowBackgroundClose: false }
    overlay: Confetti { id: confetti; anchors.fill: parent }

    Animator {
        id: animator
        AnimatorState {
            name: "ShowScratchItem"
            SequentialAnimation {
                ScriptAction { script: confetti.play() }
                NumberAnimation { target: items; property: "scale"; from: 1; to: 1.15; duration: 180; easing.type: Easing.OutQuad }
                NumberAnimation { target: items; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
        }
    }

    Caption { width: parent.width; key: "popup_scratch_card_text" }
    Panel {
        width: 820
        height: 520

        Rays { anchors.centerIn: parent; width: 640; golden: true }
        // One child for each kind of reward, in the order of their numbers.
        Item {
            id: items
            anchors.fill: parent

            ScratchPrize { objectName: "prizeCoins"; icon: "icons/coins_3" }
            ScratchPrize { objectName: "prizeChips"; icon: "icons/chips_2" }
            ScratchPrize { objectName: "prizeWheel"; icon: "icons/wheel" }
            ScratchPrize { objectName: "prizePuzzle"; icon: "icons/puzzle" }
            ScratchPrize { objectName: "prizeFreeSpin"; icon: "icons/wheel" }
            ScratchPrize { objectName: "prizeFreeCard"; icon: "icons/card" }
            ScratchPrize { objectName: "prizeProduct"; icon: "icons/chest" }
            ScratchPrize { objectName: "prizeLoyalty"; icon: "icons/crown" }
            ScratchPrize { objectName: "prizeDoubleXp"; icon: "icons/double_xp" }
            ScratchPrize { objectName: "prizeWheelPurchased"; icon: "icons/wheel" }
            ScratchPrize { objectName: "prizeTrophy"; icon: "icons/trophy" }
        }
        PointerArea {
            objectName: "scratch"
            anchors { fill: parent; margins: 30 }

            EraseMask { m_UiTex: foil; m_EndRate: 70; m_BrushSize: 70 }
            Image { id: foil; anchors.fill: parent; source: "fx/scratch_foil"; radius: Theme.radius }
        }
    }
    Item {
        width: parent.width
        height: 150

        GameButton { id: collect; objectName: "collect"; anchors.centerIn: parent; width: 560; tone: "go"; shining: true; key: "collect" }
    }
}
