import QtQuick
import Vantry

// The player's portrait, with a star on its corner for their level.
Portrait {
    id: badge

    readonly property alias levelLabel: level

    UserPortrait { m_UserPortrait: badge.image }

    Image {
        x: badge.width - width * 0.62
        y: badge.height - height * 0.92
        width: Math.max(84, badge.width * 0.6)
        height: width
        source: "icons/star"

        Title {
            id: level
            objectName: "level"
            anchors { centerIn: parent; verticalCenterOffset: parent.height * 0.04 }
            width: parent.width * 0.7
            size: Theme.textSmall
            tone: "blue"
        }
    }
}
