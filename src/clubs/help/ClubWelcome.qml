import QtQuick
import Vantry

// The first visit's welcome: the guide explains what a club is for.
Item {
    id: welcome
    objectName: "welcome"

    readonly property alias tutorial: behaviour

    UIClubTutorial { id: behaviour; m_TutorialType: 1; m_Vantry: guide; m_TextBubble: bubble; m_BtnOK: ok; m_LiftLayer: lifted }
    PointerArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.75 }
    Item { id: lifted; anchors.fill: parent }
    Image { id: guide; x: 60; y: parent.height * 0.42; width: 360; height: 360; source: "avatars/face_1"; transformOrigin: Item.Bottom }
    Bubble {
        id: bubble
        x: 380
        y: parent.height * 0.3
        width: 680
        height: 440
        // Towards the guide, who stands below and to the left.
        tailX: 70

        Caption { anchors { fill: parent; margins: Theme.spaceLarge; bottomMargin: 150 } size: Theme.textSmall; key: "club_welcome_text" }
        GameButton { id: ok; objectName: "welcomeOk"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spaceLarge } width: 300; height: 110; key: "OK" }
    }
}
