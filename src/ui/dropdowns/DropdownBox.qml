import QtQuick
import Vantry

// The look of both dropdowns. `SingleDropdown` and `MultiDropdown` give it a behaviour.
Tappable {
    id: box

    property QtObject dropdown
    property bool multiple: false
    readonly property alias label: caption
    readonly property alias image: picture

    readonly property Component list: Item {
        // The list is as wide as its box, but never so narrow that a row's text must break.
        implicitWidth: 380
        height: 720

        Panel { anchors.fill: parent; radius: Theme.radius; rim: 10 }
        ScrollView { anchors { fill: parent; margins: Theme.space } }
    }
    readonly property Component row: KitToggle {
        id: option

        height: Theme.tapSize
        Keys.onReturnPressed: checked = !checked
        Keys.onEscapePressed: entry.OnCancel()
        Keys.onDownPressed: entry.Navigate(1)
        Keys.onRightPressed: entry.Navigate(1)
        Keys.onUpPressed: entry.Navigate(-1)
        Keys.onLeftPressed: entry.Navigate(-1)

        DropdownItem { id: entry; m_Toggle: option; m_Text: optionText; m_Image: optionPicture }
        HoverHandler { onHoveredChanged: if (hovered) entry.OnPointerEnter() }
        Rectangle {
            anchors { fill: parent; margins: 4 }
            radius: Theme.radiusSmall
            color: Theme.creamDark
            visible: option.activeFocus
            opacity: 0.6
        }
        CheckBox {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.space
            width: 68
            enabled: false
            round: !box.multiple
            checked: option.checked
        }
        Image {
            id: optionPicture
            anchors { verticalCenter: parent.verticalCenter; left: mark.right; leftMargin: Theme.space }
            width: 76
            height: width
        }
        Caption {
            id: optionText
            anchors { left: optionPicture.visible ? optionPicture.right : mark.right; right: parent.right; margins: Theme.space }
            height: parent.height
            horizontalAlignment: Qt.AlignLeft
        }
    }

    implicitWidth: 800
    implicitHeight: 124
    Keys.onReturnPressed: dropdown.Show()
    Keys.onEscapePressed: dropdown.Hide()

    Plate { anchors.fill: parent }
    Image {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.radius
        width: 76
        height: width
    }
    Caption {
        id: caption
        anchors { left: parent.left; right: arrow.left; rightMargin: Theme.space }
        anchors.leftMargin: picture.visible ? picture.x + picture.width + Theme.space : Theme.radius
        height: parent.height - 8
        horizontalAlignment: Qt.AlignLeft
    }
    Image {
        id: arrow
        anchors { verticalCenter: caption.verticalCenter; right: parent.right; rightMargin: Theme.radius }
        width: 56
        height: width
        source: "icons/arrow_down"
        color: Theme.violet
        rotation: box.dropdown && box.dropdown.expanded ? 180 : 0

        Behavior on rotation { NumberAnimation { duration: Theme.quick } }
    }
}
