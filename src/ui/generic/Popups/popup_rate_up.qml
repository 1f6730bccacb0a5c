import QtQuick
import Vantry

PopupWindow {
    id: window

    popup: PopupRateUs {}
    titleKey: "rate_us_title"

    Item {
        width: parent.width
        height: 300

        Glow { anchors.centerIn: parent; width: parent.width; height: 440 }
        Repeater {
            model: 5

            Image {
                id: star

                required property int index
                readonly property int fromMiddle: index - 2

                anchors { centerIn: parent; horizontalCenterOffset: fromMiddle * 168; verticalCenterOffset: fromMiddle * fromMiddle * 20 - 30 }
                z: -Math.abs(fromMiddle) + 3
                width: 230 - Math.abs(fromMiddle) * 36
                height: width
                rotation: fromMiddle * 12
                source: "icons/star_gold"

                PopIn { target: star; delay: 250 + star.index * 90 }
            }
        }
        Twinkles { anchors.fill: parent; z: 4 }
    }
    Caption { width: parent.width; key: "rate_us_message" }
    GameButton { objectName: "rate"; width: 560; key: "rate_us_button"; shining: true; onClicked: window.popup.RateUs() }
}
