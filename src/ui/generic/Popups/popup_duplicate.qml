import QtQuick
import Vantry

PopupWindow {
    id: window

    popup: DuplicatePopup {}
    titleKey: "duplicate_title"
    closable: false

    Showpiece { width: 300; source: "icons/lock" }
    Caption { width: parent.width; key: "duplicate_message" }
    Row {
        spacing: Theme.radius

        GameButton { objectName: "logout"; width: 400; tone: "danger"; key: "duplicate_logout"; onClicked: window.popup.onClose() }
        GameButton { objectName: "support"; width: 400; key: "duplicate_support"; onClicked: window.popup.onSupport() }
    }
}
