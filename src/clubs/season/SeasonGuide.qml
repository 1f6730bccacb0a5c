import QtQuick
import Vantry

// The season page's tour: the guide speaks, then the league, the rewards and the player's club come up one by one,
// the last one framed.
Item {
    id: guide
    objectName: "seasonGuide"

    readonly property alias tutorial: behaviour

    visible: false

    UIClubTutorialSeasonPage { id: behaviour; m_TutorialType: 6; m_Vantry: mascot; m_TextBubble: bubble; m_BtnOK: ok; m_LiftLayer: lifted; m_Frame: frame }
    PointerArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.75 }
    Item { id: lifted; anchors.fill: parent }
    Rectangle { id: frame; objectName: "seasonGuideFrame"; x: Theme.space - 8; width: guide.width - 2 * Theme.space + 16; height: 206; radius: Theme.radius; color: "transparent"; border { width: 8; color: Theme.goldLight } visible: false }
    Image { id: mascot; x: 20; y: bubble.y + 80; width: 260; height: 260; source: "avatars/face_1"; transformOrigin: Item.Bottom }
    Bubble {
        id: bubble
        x: 280
        y: guide.height * 0.46
        width: 760
        height: 380

        Caption { anchors { fill: parent; margins: Theme.spaceLarge; bottomMargin: 140 } size: Theme.textSmall; key: "club_tutorial_season_page" }
        GameButton { id: ok; objectName: "seasonGuideOk"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.space } width: 300; height: 110; key: "OK" }
    }
}
