import QtQuick
import Vantry

// The rooms' information, in pages. Its bundle gives each page a picture and a text.
PopupWindow {
    id: window

    property var pictures: []
    property var texts: []

    component Page: Well {
        property alias picture: showpiece.source
        property alias key: text.key

        anchors.fill: parent

        Showpiece { id: showpiece; anchors.horizontalCenter: parent.horizontalCenter; y: 70 }
        Caption { id: text; anchors { fill: parent; margins: Theme.spaceLarge; topMargin: 450 } }
    }

    objectName: "popup_info_bingo_rooms"
    popup: InfoPopup { contents: [first, second, third]; nextButton: next; prevButton: previous }
    titleKey: "info_rooms_title"

    Item {
        width: parent.width
        height: 720

        Page { id: first; picture: window.pictures[0] ?? ""; key: window.texts[0] ?? "" }
        Page { id: second; visible: false; picture: window.pictures[1] ?? ""; key: window.texts[1] ?? "" }
        Page { id: third; visible: false; picture: window.pictures[2] ?? ""; key: window.texts[2] ?? "" }
    }
    Row {
        spacing: 2 * Theme.spaceLarge

        IconButton { id: previous; objectName: "previous"; icon: "icons/arrow_left"; interactable: false; onClicked: window.popup.prev() }
        IconButton { id: next; objectName: "next"; icon: "icons/arrow_right"; onClicked: window.popup.next() }
    }
}
