import QtQuick
import Vantry

// The top of the stage: the server's banners, paging by themselves. The logo stands here while there is none, and a
// new player is greeted instead.
Item {
    id: strip

    objectName: "banners"
    width: 760
    height: 340

    Image {
        id: logo
        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 544
        height: 340
        source: "brand/logo"
        transform: Bob { target: logo; travel: 6 }

        PopIn { target: logo }
    }
    // Only a new player is greeted, so the greeting is made when it is first shown.
    MadeWhenShown {
        id: welcome
        objectName: "new_player_panel"
        anchors.fill: parent
        visible: false

        Item {
            Panel {
                anchors { fill: parent; topMargin: 40; bottomMargin: 40 }
                dark: true
                radius: Theme.radiusLarge
            }
            Rays { anchors.centerIn: gift; width: 300; golden: true }
            Image { id: gift; x: 40; anchors.verticalCenter: parent.verticalCenter; width: 200; height: 200; source: "icons/gift" }
            Column {
                anchors { left: gift.right; leftMargin: Theme.space; right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
                spacing: Theme.spaceSmall

                Title { width: parent.width; height: 72; key: "banner_welcome_title"; golden: true; size: Theme.textLarge }
                Caption { width: parent.width; height: 100; key: "banner_welcome_text"; light: true }
            }
        }
    }
    PopIn { target: welcome }
    ScrollView {
        id: pages
        anchors.fill: parent
        horizontal: true
        inertia: false

        ScrollSnapWithAutoLoop { id: snap; listContainerTransform: row }
        Row { id: row; objectName: "banner_row" }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -8 }
        spacing: Theme.spaceSmall

        ScrollSnapPagination { id: bullets; m_ScrollSnapScript: snap; m_Toggle: Component { PageBullet {} } }
    }

    LobbyPromotionViewPresentor {
        promotionPlaceHolder: logo
        m_NewUserShow: welcome
        lobbyPromotionPosition: row
        popupPrefab: "lobby_banner"
        m_Paging: snap
        m_Bullets: bullets
    }
    LobbyPromotionController {}
}
