import QtQuick
import Vantry

// Whose message it is: a round picture with the name above the bubble.
Item {
    id: head

    readonly property alias behaviour: behaviour
    property bool nameShown: true

    width: 120
    height: 120

    UIChatUserHead {
        id: behaviour
        m_UserNameObj: nameObject
        m_UserName: nameLabel
        m_LevelObj: levelBadge
        m_Level: levelBadge.label
        m_UserAvatar: avatar.image
        m_ClubAvatar: clubAvatar
    }
    Portrait { id: avatar; width: 110; source: "icons/person" }
    Image { id: clubAvatar; width: 110; height: 110; visible: false }
    Badge { id: levelBadge; anchors { right: avatar.right; bottom: avatar.bottom; margins: -6 } height: 44; tone: "gold"; visible: false }
    Item {
        visible: head.nameShown
        Item {
            id: nameObject
    Caption {
        id: nameLabel
        objectName: "senderName"
        x: 130
        y: -4
        width: 600
        height: 40
        size: Theme.textTiny
        plain: true
        wrap: false
        strong: true
        color: Theme.goldLight
        horizontalAlignment: Qt.AlignLeft
    }
        }
    }
}
