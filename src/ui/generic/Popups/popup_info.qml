import QtQuick
import Vantry

PopupWindow {
    id: window

    component Page: Well {
        property alias picture: showpiece.source
        property alias key: text.key

        anchors.fill: parent

        Showpiece { id: showpiece; anchors.horizontalCenter: parent.horizontalCenter; y: 70 }
        Caption { id: text; anchors { fill: parent; margins: Theme.spaceLarge; topMargin: 450 } }
    }

    popup: InfoPopup { contents: [daub, call, win]; nextButton: next; prevButton: previous }
    titleKey: "info_pages_title"

    Item {
        width: parent.width
        height: 720

        Page { id: daub; picture: "icons/card"; key: "info_pages_daub" }
        Page { id: call; visible: false; picture: "icons/crown"; key: "info_pages_bingo" }
        Page { id: win; visible: false; picture: "icons/trophy"; key: "info_pages_win" }
    }
    Row {
        spacing: 2 * Theme.spaceLarge

        IconButton { id: previous; objectName: "previous"; icon: "icons/arrow_left"; interactable: false; onClicked: window.popup.prev() }
        IconButton { id: next; objectName: "next"; icon: "icons/arrow_right"; onClicked: window.popup.next() }
    }
}
