import QtQuick
import Vantry

// A tournament's game, which loads that game; its lock shows the level it opens at.
Button {
    id: cell

    width: 150
    height: 150

    readonly property UIGameButton game: UIGameButton { m_Button: cell; m_Image: picture; m_LockObj: lock }

    Slab { anchors.fill: parent; tone: "violet"; radius: Theme.radius }
    Image { id: picture; anchors.fill: parent; anchors.margins: 10; radius: Theme.radiusSmall }
    Item {
        id: lock
        anchors.fill: parent
        visible: false
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim; opacity: 0.55 }
        Image { anchors.centerIn: parent; anchors.verticalCenterOffset: -16; width: 64; height: 64; source: "icons/lock" }
        Title { y: parent.height - 52; width: parent.width; height: 44; size: Theme.textTiny; UnlockLevelTextLocalization {} }
    }
}
