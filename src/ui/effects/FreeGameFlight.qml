import QtQuick
import Vantry

// A free card or spin on its way to where they are counted.
Item {
    property alias picture: icon.source

    anchors.fill: parent

    FlyIcon { m_TagName: "FreeGames"; m_Icon: icon }
    VOSource { initAudio: "reward/sparkle" }
    Burst { anchors.centerIn: parent; automatic: true }
    Image {
        id: icon
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: 300
        height: width
    }
}
