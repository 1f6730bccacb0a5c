import QtQuick
import Vantry

// One league of the season's strip, lit while it is the player's.
Item {
    id: entry
    objectName: "seasonCategory"

    width: 230
    height: 250
    visible: false

    UIClubSeasonCategory { m_Icon: icon; m_Text: count; m_LightBG: light }
    Glow { id: light; objectName: "categoryLight"; anchors.centerIn: icon; width: 260; color: Theme.goldLight; visible: false }
    Image { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 160; height: 160 }
    Caption { id: count; objectName: "categoryClubs"; anchors.horizontalCenter: parent.horizontalCenter; y: 180; width: parent.width; height: 56; light: true; strong: true; size: Theme.textSmall; wrap: false }
}
