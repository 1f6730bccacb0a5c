import QtQuick
import Vantry

PopupWindow {
    titleKey: "purchase_duplicate_title"
    popup: PopupDuplicatePurchase { id: duplicate }

    Showpiece { source: "icons/chest" }
    Caption { width: parent.width; key: "purchase_duplicate_text" }
    GameButton { objectName: "support"; width: 520; key: "purchase_support"; onClicked: duplicate.onContactUs() }
}
