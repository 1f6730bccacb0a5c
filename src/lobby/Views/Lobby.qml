import QtQuick
import Vantry

// The stage in the middle, the edges and the foot row around it hold the features' controls; see the design's map.
Item {
    id: lobby

    readonly property real headerHeight: 290
    readonly property real footHeight: 200
    // Room under the foot row for the top of the balls' heap, which lies clear of its buttons and labels.
    readonly property real footMargin: 60 + spare * 0.2
    // The stage shrinks on a screen lower than the one it is drawn for, and spreads out on a higher one.
    readonly property real drawnHeight: view.referenceHeight - headerHeight
    readonly property real fit: Math.min(1, (height - headerHeight - footHeight - footMargin) / (news.y + news.height + 40))
    readonly property real spare: Math.max(0, height - view.referenceHeight)
    // The header's deal button and pig reach this far down the screen.
    readonly property real dealBottom: 404
    // The tournament centre button stands on the left edge, below settings, down to here.
    readonly property real tournamentCentreBottom: 746

    anchors.fill: parent

    LobbyView { id: view; m_News: news }
    LobbyUIController { id: controls }

    Backdrop {}
    Image {
        objectName: "background"
        anchors.fill: parent
        scaling: "Crop"

        LobbyBackgroundSetter {}
    }
    // Its balls that lie under the foot row begin this far below the heap's top, its outer ones beside the row.
    BallHeap {
        y: foot.y + foot.height - 28
        width: parent.width
    }

    // Right edge, top down: the hourly bonus, then the club button.
    Column {
        anchors { right: parent.right; rightMargin: 16 }
        y: lobby.headerHeight + 124
        z: 2
        spacing: 12

        HourlyBonusWidget { anchors.right: parent.right }
        LobbyClubSlot { anchors { right: parent.right; rightMargin: -4 } }
    }

    Item {
        id: stage
        y: lobby.headerHeight
        width: parent.width
        transformOrigin: Item.Top
        scale: lobby.fit

        // Between the two edges' columns, and below the deal button that hangs from the header.
        BannerStrip {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(18 + lobby.spare * 0.15, (lobby.dealBottom - lobby.headerHeight) / lobby.fit)
            z: 1
            scale: 0.75
            transformOrigin: Item.Top
        }
        LadderPanel {
            id: ladder
            anchors.horizontalCenter: parent.horizontalCenter
            y: 370 + lobby.spare * 0.45
        }
        Well {
            anchors { fill: news; leftMargin: -Theme.radius; rightMargin: -Theme.radius }
            visible: news.text !== ""
            dark: true
        }
        Title {
            id: news
            objectName: "news"
            anchors { top: ladder.bottom; topMargin: 28; horizontalCenter: parent.horizontalCenter }
            width: Math.min(implicitWidth, 900)
            height: 64
            size: Theme.textSmall
        }
    }
    FootRow {
        id: foot
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: lobby.footMargin }
        controller: controls
    }
    // Left edge, below the side menu, the settings and the tournament centre button.
    GuestLinkButton {
        x: Theme.spaceSmall
        y: Math.max(lobby.headerHeight + 420 * lobby.fit + lobby.spare * 0.3, lobby.tournamentCentreBottom + Theme.space)
    }
    SideMenu { headerHeight: lobby.headerHeight }
}
