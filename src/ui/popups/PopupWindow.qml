import QtQuick
import Vantry

// The root of a framed popup. Its children stand in a column on the panel, centred, and its close button asks `popup`
// to close. The popup manager supplies the dimmed backdrop, and `popup` the animation and the sounds.
Item {
    id: window

    // The popup's behaviour: `popup: ShopPopup { m_List: list }`.
    property QtObject popup
    // More behaviours, and items that lie behind the panel or over it.
    property alias behind: back.data
    property alias overlay: front.data
    default property alias contents: column.data

    property alias title: panel.title
    property alias titleKey: panel.titleKey
    property alias tone: panel.tone
    property alias dark: panel.dark
    property alias closable: panel.closable
    property alias spacing: column.spacing
    readonly property alias frame: panel
    readonly property alias titleLabel: panel.titleLabel
    readonly property alias closeButton: panel.closeButton
    readonly property real contentWidth: panel.content.width

    anchors.fill: parent

    Item {
        id: back
        anchors.fill: parent
    }
    PopupFrame {
        id: panel
        onCloseClicked: window.popup.ClosePopup()

        Column {
            id: column
            width: parent.width
            spacing: Theme.spaceLarge

            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].anchors.horizontalCenter = column.horizontalCenter
            }
        }
    }
    Item {
        id: front
        anchors.fill: parent
    }
}
