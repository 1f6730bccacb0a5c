import QtQuick
import Vantry

// A picture and a number side by side: a price, a prize.
Row {
    id: amount

    property alias icon: picture.source
    property alias text: number.text
    property alias size: number.size
    property alias golden: number.golden
    property alias tone: number.tone
    readonly property alias label: number
    readonly property alias image: picture

    spacing: size * 0.2

    Image {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        width: amount.size * 1.25
        height: width
        source: "icons/coin"
    }
    Title {
        id: number
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.textLarge
    }
}
