import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "loyalty_levelup_title"
    dark: true
    spacing: Theme.space
    popup: LoyaltyLevelupPopup {
        m_IconBefore: before
        m_IconAfter: after
        m_PrivilegeDescription: Component { PrivilegeLine {} }
        descriptionParent: list
        m_ScrollRect: scroll
        m_ColorOnComplete: Theme.tones.go.light
        m_OpenSound: "reward/level_up"
        onLevelChanged: {
            burst.play()
            Theme.sounds.play("reward/win")
        }
    }
    overlay: Item { anchors.fill: parent; MadeInTurn { m_Template: Component { Confetti { anchors.fill: parent; automatic: true } } } }

    Item {
        width: 360
        height: 330

        Rays { anchors.centerIn: parent; width: 460; golden: true }
        Image { id: before; objectName: "level_before"; anchors.centerIn: parent; width: 280; height: 280 }
        Image { id: after; objectName: "level_after"; anchors.centerIn: parent; width: 300; height: 300 }
        Burst { id: burst; anchors.centerIn: parent; pictures: ["fx/star", "fx/sparkle"] }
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
