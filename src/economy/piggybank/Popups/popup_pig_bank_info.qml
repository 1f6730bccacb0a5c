import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "pig_bank_info_title"
    tone: "pink"
    popup: BasicPopup {}

    Showpiece { width: 280; source: "icons/piggy_bank" }
    Repeater {
        model: ["pig_bank_info_fill", "pig_bank_info_full", "pig_bank_info_break"]

        Row {
            required property string modelData
            required property int index

            width: window.contentWidth
            spacing: Theme.space

            Badge { anchors.verticalCenter: parent.verticalCenter; height: 72; tone: "pink"; text: String(parent.index + 1) }
            Caption { width: parent.width - 100; height: 150; key: parent.modelData }
        }
    }
    GameButton { objectName: "ok"; width: 420; key: "OK"; onClicked: window.popup.ClosePopup() }
}
