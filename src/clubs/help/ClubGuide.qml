import QtQuick
import Vantry

// A page's guide: the mascot and a bubble over a dark layer, until its OK is pressed.
Item {
    id: guide

    readonly property alias tutorial: behaviour
    property alias kind: behaviour.m_TutorialType
    property alias textKey: words.key
    property real bubbleY: height * 0.3

    visible: false

    UIClubTutorial { id: behaviour; m_Vantry: mascot; m_TextBubble: bubble; m_BtnOK: ok; m_LiftLayer: lifted }
    PointerArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.75 }
    Item { id: lifted; anchors.fill: parent }
    Image { id: mascot; x: 60; y: guide.bubbleY + 120; width: 320; height: 320; source: "avatars/face_1"; transformOrigin: Item.Bottom }
    Bubble {
        id: bubble
        x: 360
        y: guide.bubbleY
        width: 700
        height: 420

        Caption { id: words; anchors { fill: parent; margins: Theme.spaceLarge; bottomMargin: 150 } size: Theme.textSmall }
        GameButton { id: ok; objectName: "guideOk"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spaceLarge } width: 300; height: 110; key: "OK" }
    }
}
