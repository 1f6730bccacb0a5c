import QtQuick
import Vantry

// The sides of the stage and the strip at the foot of the screen are kept free of controls, for the features to come.
Item {
    id: lobby

    readonly property real headerHeight: 290
    // The stage shrinks on a screen lower than the one it is drawn for, and spreads out on a higher one.
    readonly property real drawnHeight: view.referenceHeight - headerHeight
    readonly property real fit: drawnHeight > 0 ? Math.min(1, (height - headerHeight) / drawnHeight) : 1
    readonly property real spare: Math.max(0, height - view.referenceHeight)

    anchors.fill: parent

    LobbyView { id: view; m_News: news }

    Backdrop {}
    Image {
        objectName: "background"
        anchors.fill: parent
        scaling: Image.Crop

        LobbyBackgroundSetter {}
    }
    BallHeap {
        y: lobby.height - height * (0.62 + 0.38 * Math.min(1, lobby.spare / 200))
        width: parent.width
    }

    Item {
        id: stage
        y: lobby.headerHeight
        width: parent.width
        transformOrigin: Item.Top
        scale: lobby.fit

        Image {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18 + lobby.spare * 0.15
            z: 1
            width: 544
            height: 340
            source: "brand/logo"
            transform: Bob { target: logo; travel: 6 }

            PopIn { target: logo }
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

    // Left edge, below the side menu, the settings and the tournament centre button.
    GuestLinkButton { x: Theme.spaceSmall; y: lobby.headerHeight + 420 * lobby.fit + lobby.spare * 0.3 }
}
