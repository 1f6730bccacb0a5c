import QtQuick
import Vantry

// The player's loyalty badge, rising out of a blur while a bonus grows by the loyalty share.
Item {
    id: badge

    objectName: "loyalty_extra_coins"
    width: 260
    height: 260

    LoyaltyExtraCoinsEffect {
        m_Icon: icon
        m_Lights: lights
        m_IconBlur: blurGroup
        m_Shine: shineGroup
        m_Arrows: [arrow0.group, arrow1.group, arrow2.group]
    }
    Image { id: lights; anchors.centerIn: parent; width: 420; height: width; source: "fx/rays_gold" }
    Image { id: icon; anchors.fill: parent; source: "leagues/bronze" }
    Item {
        id: blur
        anchors.fill: parent
        Group { id: blurGroup }
        Image { anchors.fill: parent; anchors.margins: -30; source: "fx/glow_gold" }
    }
    Item {
        anchors.fill: parent
        Group { id: shineGroup }
        Image { anchors.fill: parent; anchors.margins: -20; source: "fx/shine"; opacity: 0.9 }
    }
    component Arrow: Image {
        readonly property alias group: group
        width: 56
        height: 56
        source: "icons/arrow_up"
        color: Theme.goldLight
        visible: false
        Group { id: group }
    }
    Arrow { id: arrow0; x: -30; y: 150 }
    Arrow { id: arrow1; x: badge.width - 26; y: 130 }
    Arrow { id: arrow2; x: badge.width / 2 - 28; y: badge.height - 10 }
}
