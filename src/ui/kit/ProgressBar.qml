import QtQuick
import Vantry

// A bar with an optional text and picture. Wire the bar itself to a Slider field, or its `gauge` to an Image field.
Slider {
    id: bar

    property alias tone: groove.tone
    property alias text: caption.text
    property alias icon: picture.source
    readonly property alias label: caption
    // For a bar that stays where it is in a busy screen, such as a room's.
    property bool baked: false
    readonly property Image gauge: Image {
        fillAmount: 0
        onFillAmountChanged: bar.value = bar.minimum + fillAmount * (bar.maximum - bar.minimum)
    }

    implicitWidth: 600
    implicitHeight: 56
    enabled: false

    // With `baked`, the track and its filling are one picture, drawn again only when the bar moves.
    Baked {
        anchors.fill: parent
        active: bar.baked

        Groove {
            id: groove
            anchors.fill: parent
            fraction: bar.fraction
        }
    }
    Title {
        id: caption
        anchors { fill: parent; leftMargin: bar.height / 2; rightMargin: bar.height / 2 }
        size: Math.max(Theme.textTiny, Math.round(bar.height * 0.62))
    }
    Image {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        x: -width * 0.45
        width: bar.height * 1.7
        height: width
    }
}
