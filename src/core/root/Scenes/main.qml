import QtQuick
import Vantry

// The app's one scene. Later layers are drawn over earlier ones.
Item {
    anchors.fill: parent

    // What exists once and has no look.
    Item {
        objectName: "Managers"

        Item { RewardManger {} }
    }

    // The current view is this item's child.
    Item {
        objectName: "Views"
        anchors.fill: parent

        SocialEngine {
            views: [loginView, lobbyView]
        }
        ViewVO { id: loginView; name: "Login"; templateName: "Login" }
        ViewVO { id: lobbyView; name: "Lobby"; templateName: "Lobby" }
    }

    Item {
        id: headerLayer
        objectName: "HeaderLayer"
        anchors.fill: parent
    }

    PopupLayers {}
}
