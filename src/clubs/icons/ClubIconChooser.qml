import QtQuick
import Vantry

// The club icons to choose from; a locked one shows its price and is bought with a tap.
Item {
    id: chooser
    objectName: "iconChooser"

    readonly property alias list: behaviour

    UIClubIconList {
        id: behaviour
        m_ClubIconPrefab: Component {
            Tappable {
                id: cell
                objectName: "iconItem"
                width: 220
                height: 240

                UIClubIconItem { m_Icon: picture; m_Btn: cell; m_BuyObj: price; m_BuyPriceText: priceLabel.label }
                Slab { anchors { fill: parent; bottomMargin: 20 } radius: Theme.radius; tone: "violet" }
                Image { id: picture; anchors { centerIn: parent; verticalCenterOffset: -14 } width: 150; height: 150 }
                Item {
                    id: price
                    objectName: "iconPrice"
                    anchors.fill: parent
                    visible: false

                    Rectangle { anchors { fill: parent; bottomMargin: 20 } radius: Theme.radius; color: Theme.scrim; opacity: 0.45 }
                    Image { anchors { right: parent.right; top: parent.top; margins: 8 } width: 60; height: 60; source: "icons/lock" }
                    Badge { id: priceLabel; objectName: "iconPriceText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } height: 60; tone: "gold" }
                }
            }
        }
        m_ClubIconParent: grid
        m_Content: panel
    }
    Scrim { anchors.fill: parent; onClicked: chooser.visible = false }
    // Set below the button that opened it; always in the middle across.
    Panel {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        width: grid.width + 2 * Theme.spaceLarge
        height: grid.height + 2 * Theme.spaceLarge + 110

        Title { x: Theme.spaceLarge; y: Theme.space; width: parent.width - 2 * Theme.spaceLarge - 110; height: 80; key: "club_choose_icon"; size: Theme.textBody }
        IconButton { objectName: "closeChooser"; anchors { right: parent.right; top: parent.top; margins: Theme.space } width: 90; icon: "icons/close"; tone: "danger"; onClicked: chooser.visible = false }
        Grid { id: grid; objectName: "iconGrid"; x: Theme.spaceLarge; y: 110 + Theme.space; columns: 4; spacing: Theme.space }
    }
}
