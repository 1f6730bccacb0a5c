import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "loyalty_levelup_title"
    dark: true
    spacing: Theme.space
    popup: LoyaltyLevelupPopup {
        m_EffectController: show
        m_PrivilegeDescription: Component { PrivilegeLine {} }
        descriptionParent: list
        m_ScrollRect: scroll
        m_ColorOnComplete: Theme.tones.go.light
        m_OpenSound: "reward/level_up"
    }
    overlay: Item { anchors.fill: parent; MadeInTurn { m_Template: Component { Confetti { anchors.fill: parent; automatic: true } } } }

    Item {
        objectName: "levelup_badge"
        width: 360
        height: 380

        // The old badge shines and fades, the new one bursts in, and three lights blink in turn.
        LoyaltyLevelUpEffect {
            id: show
            m_IconBefore: before
            m_IconAfter: after
            m_Shine: shine
            m_Beam: beam
            m_Star: Component { Image { width: 70; height: 70; source: "fx/star"; visible: false } }
            lights: [light0, light1, light2]
        }
        Item {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 360
            height: 330
            opacity: 0
            Group { id: beam }
            Rays { anchors.centerIn: parent; width: 460; golden: true }
        }
        Image { id: before; objectName: "level_before"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 25 } width: 280; height: 280 }
        Image { id: after; objectName: "level_after"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 15 } width: 300; height: 300; opacity: 0 }
        Image { id: shine; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } width: 330; height: 330; source: "fx/shine"; opacity: 0 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 40
            Image { id: light0; objectName: "levelup_light"; width: 50; height: 50; source: "fx/glow_gold"; visible: false }
            Image { id: light1; objectName: "levelup_light"; width: 50; height: 50; source: "fx/glow_gold"; visible: false }
            Image { id: light2; objectName: "levelup_light"; width: 50; height: 50; source: "fx/glow_gold"; visible: false }
        }
    }
    Caption { width: parent.width; light: true; horizontalAlignment: Text.AlignHCenter; key: "loyalty_levelup_text" }
    Well {
        width: parent.width
        height: 560
        dark: true

        ScrollView {
            id: scroll
            objectName: "levelup_privileges"
            anchors { fill: parent; margins: 20 }
            contentHeight: list.height

            Column { id: list; width: parent.width; spacing: Theme.spaceSmall }
        }
    }
    GameButton { objectName: "ok"; width: 480; tone: "go"; shining: true; key: "OK"; onClicked: window.popup.ClosePopup() }
}
