import QtQuick
import Vantry

// A white glyph on a round glossy disc, so that it reads on cream as on violet: the picture of a notice.
Item {
    id: medallion

    property alias icon: glyph.source
    property alias tone: disc.tone
    readonly property alias image: glyph

    implicitWidth: 170
    implicitHeight: width

    Slab { id: disc; anchors.fill: parent; radius: width / 2; tone: "violet" }
    Image {
        id: glyph
        anchors { centerIn: parent; verticalCenterOffset: -disc.lip / 2 }
        width: parent.width * 0.56
        height: width
    }
}
