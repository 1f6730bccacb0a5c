import QtQuick
import Vantry

Item {
    anchors.fill: parent

    BuyCoinsPopup { id: shop; m_CloseBtn: frame.closeButton }
    ShopController {}

    PopupFrame {
        id: frame
        anchors.verticalCenterOffset: -10
        width: 1020
        padding: 58
        reserveBelow: 2 * later.height
        dark: true
        titleKey: "shop_title"

        Column {
            width: parent.width
            spacing: 34

            ShopViewPresentor {
                m_SingleOffersLegacy: [first.row, second.row, third.row, fourth.row, fifth.row, sixth.row]
                m_BonusNote: note
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 48
                spacing: Theme.spaceSmall

                Image { anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; source: "icons/crown" }
                Caption {
                    id: note
                    objectName: "note"
                    width: Math.min(implicitWidth, 740)
                    height: parent.height
                    wrap: false
                    size: 38
                    color: Theme.goldLight
                    key: "shop_tagline"
                }
            }
            Grid {
                columns: 2
                columnSpacing: 28
                rowSpacing: 36

                CoinPackage { id: first; tier: 1 }
                CoinPackage { id: second; tier: 2 }
                CoinPackage { id: third; tier: 3 }
                CoinPackage { id: fourth; tier: 4 }
                CoinPackage { id: fifth; tier: 5 }
                CoinPackage { id: sixth; tier: 6 }
            }
        }
    }
    GameButton {
        id: later
        objectName: "later"
        // Below the panel as it is drawn, shrunk or not.
        anchors { horizontalCenter: frame.horizontalCenter; top: frame.bottom; topMargin: -Theme.radius - frame.height * (1 - frame.scale) / 2 }
        width: 420
        height: 100
        tone: "violet"
        key: "shop_later"
        onClicked: shop.OnClick()
    }
}
