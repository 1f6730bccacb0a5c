import QtQuick
import Vantry

// The room's guide to the league points: it frames the player's own row, lifted above the dark layer, and speaks
// below it.
Item {
    id: guide
    objectName: "leaguePointGuide"

    readonly property alias tutorial: behaviour
    // Where the guide speaks, above a row in the lower half of the screen; it speaks lower, below the row, for one in
    // the upper half.
    readonly property real speakerHome: 590

    visible: false

    UIClubTutorialLeaguePoint { id: behaviour; m_TutorialType: 4; m_Vantry: mascot; m_TextBubble: bubble; m_BtnOK: ok; m_LiftLayer: lifted; m_Frame: frame; m_Bubble: speaker }
    PointerArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.75 }
    Item { id: lifted; anchors.fill: parent }
    // Round the row, a little wider than it.
    Rectangle {
        id: frame
        objectName: "leaguePointFrame"
        x: Theme.space - 12
        width: guide.width - 2 * Theme.space + 24
        height: 174
        radius: Theme.radius + 8
        color: "transparent"
        border { color: Theme.gold; width: 10 }
    }
    Item {
        id: speaker
        x: 40
        y: guide.speakerHome
        width: guide.width - 80
        height: 360

        Image { id: mascot; x: 0; y: 40; width: 300; height: 300; source: "avatars/face_1"; transformOrigin: Item.Bottom }
        Bubble {
            id: bubble
            x: 290
            width: speaker.width - 290
            height: 360
            pointsUp: speaker.y > guide.speakerHome

            Caption { anchors { fill: parent; margins: Theme.spaceLarge; bottomMargin: 140 } size: Theme.textSmall; key: "club_tutorial_league_point" }
            GameButton { id: ok; objectName: "leaguePointGuideOk"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spaceLarge } width: 300; height: 110; key: "OK" }
        }
    }
}
