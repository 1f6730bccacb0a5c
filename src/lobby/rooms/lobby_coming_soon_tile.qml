import QtQuick
import Vantry

// The tile of a game that this app cannot show yet.
Item {
    width: 400
    height: 620

    LobbyButtonUI {}

    Plate { anchors.fill: parent; dark: true; opacity: 0.85 }
    Image { anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 240; height: 240; source: "icons/ball_machine"; grey: true }
    Title { anchors.horizontalCenter: parent.horizontalCenter; y: 340; width: parent.width - 40; height: 72; key: "lobby_coming_soon"; golden: true }
}
