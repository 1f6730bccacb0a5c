import QtQuick
import Vantry

// The rise to a new loyalty level, for the level-up popup: the old badge shines away and the new one bursts in.
Item {
    id: show

    width: 500
    height: 500

    LoyaltyLevelUpEffect {
        m_IconBefore: before
        m_IconAfter: after
        m_Shine: shine
        m_Beam: beamGroup
        m_Star: Component { Image { width: 70; height: 70; source: "fx/star"; visible: false } }
        lights: [light0, light1, light2]
    }
    Item {
        anchors.fill: parent
        Group { id: beamGroup }
        Rays { anchors.centerIn: parent; width: 760 }
        opacity: 0
    }
    Image { id: before; anchors.fill: parent; anchors.margins: 60; source: "leagues/bronze" }
    Image { id: after; anchors.fill: parent; anchors.margins: 60; source: "leagues/silver"; opacity: 0 }
    Image { id: shine; anchors.fill: parent; source: "fx/shine"; opacity: 0 }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
        spacing: 40
        Image { id: light0; width: 60; height: 60; source: "fx/glow_gold"; visible: false }
        Image { id: light1; width: 60; height: 60; source: "fx/glow_gold"; visible: false }
        Image { id: light2; width: 60; height: 60; source: "fx/glow_gold"; visible: false }
    }
}
