import QtQuick
import Vantry

// The top of the lobby's left edge: the side menu's button, the settings button below it, and the menu that slides
// out over the stage.
Item {
    id: menu

    property real headerHeight: 0

    anchors.fill: parent

    component Entry: KitToggle {
        id: entry

        property alias icon: picture.source
        property alias key: caption.key
        readonly property alias face: plate
        readonly property alias image: picture
        readonly property alias label: caption

        width: parent ? parent.width : 0
        height: 120

        Slab { anchors.fill: parent; tone: plate.grey ? "grey" : "violet"; Image { id: plate; anchors.fill: parent; opacity: 0 } }
        Image { id: picture; x: 22; anchors.verticalCenter: parent.verticalCenter; anchors.verticalCenterOffset: -4; width: 76; height: 76 }
        Title { id: caption; x: 112; width: parent.width - 130; height: parent.height - 16; horizontalAlignment: Qt.AlignLeft; size: 38 }
    }

    // What the menu holds is made when it first opens, and hands its parts to the presenter then.
    LobbySideBarViewPresenter {
        id: presenter
        m_BlockClick: block
        m_SideBar: panel
        m_SideButton: sideButton
        m_GrayScale: Theme.lightSoft
        m_ProfileReminder: buttonBadge
    }

    Button {
        id: block
        objectName: "side_menu_block"
        anchors.fill: parent
        visible: false
        onClicked: presenter.BlockClick()

        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.6 }
    }

    Panel {
        id: panel
        objectName: "side_menu"
        x: -385
        y: menu.headerHeight + 200
        width: 540
        // It slides by 385 units; the rest of it stands off the screen's edge while it is closed.
        visible: x > -384
        height: contents.height
        dark: true
        radius: Theme.radiusLarge

        PointerArea { anchors.fill: parent }

        MadeWhenShown {
            id: contents
            width: parent.width
            height: contentItem ? contentItem.implicitHeight : 0

            Item {
                implicitHeight: entries.y + entries.height + 40
                Component.onCompleted: {
                    presenter.m_UserNameText = name
                    presenter.m_UserPortrait = portrait.image
                    presenter.m_Opinion = opinion
                    presenter.m_Support = support
                    presenter.m_SupportIcon = support.image
                    presenter.m_SupportImage = support.face
                    presenter.m_SupportText = support.label
                    presenter.m_SupportLock = supportLock
                    presenter.m_SurveyButton = survey
                    presenter.m_ReminderCount = surveyCount.label
                    presenter.m_PortraitReminder = portraitBadge
                    presenter.contentsMade()
                }

                Column {
                    id: head
                    x: 40
                    y: 36
                    width: parent.width - 80
                    spacing: Theme.spaceSmall

                    Portrait {
                        id: portrait
                        objectName: "side_menu_portrait"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 170

                        Badge { id: portraitBadge; objectName: "side_menu_portrait_badge"; anchors { right: parent.right; top: parent.top } height: 56; visible: false }
                    }
                    Title { id: name; objectName: "side_menu_name"; width: parent.width; height: 60; size: 40 }
                }

                Column {
                    id: entries
                    x: 40
                    y: head.y + head.height + Theme.space
                    width: parent.width - 80
                    spacing: Theme.spaceSmall

                    Entry { id: opinion; objectName: "side_menu_support_form"; icon: "icons/mail"; key: "side_menu_support_form"; onToggled: on => presenter.OnZendeskClicked(on) }
                    Entry {
                        id: support
                        objectName: "side_menu_support"
                        icon: "icons/chat"
                        key: "side_menu_support"
                        onToggled: on => presenter.OnSupportClicked(on)

                        Image { id: supportLock; objectName: "side_menu_support_lock"; anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: -12 } width: 84; height: 84; visible: false }
                    }
                    Entry {
                        id: survey
                        objectName: "side_menu_questionnaire"
                        icon: "icons/help"
                        key: "side_menu_questionnaire"
                        visible: false
                        onClicked: presenter.OnSurveyClicked()

                        Badge { id: surveyCount; objectName: "side_menu_questionnaire_count"; anchors { right: parent.right; top: parent.top; margins: -10 } height: 56 }
                    }
                }
            }
        }
    }

    KitToggle {
        id: sideButton
        objectName: "side_menu_button"
        x: 28
        y: menu.headerHeight + 36
        width: 130
        height: 130
        onToggled: on => {
            if (on)
                contents.make()
            presenter.OnSideBarToggle(on)
        }

        Slab { anchors.fill: parent; radius: width / 2; tone: "violet" }
        Image { anchors.centerIn: parent; anchors.verticalCenterOffset: -4; width: 72; height: 72; source: sideButton.checked ? "icons/close" : "icons/menu" }
        Badge { id: buttonBadge; objectName: "side_menu_badge"; anchors { right: parent.right; top: parent.top; margins: -8 } height: 56; visible: false }
    }
    // Under the open menu and the veil before the lobby.
    IconButton {
        objectName: "settings"
        z: -1
        x: 28
        y: sideButton.y + sideButton.height + Theme.space
        width: 130
        icon: "icons/settings"
        onClicked: settings.onSettings()

        SettingsViewPresenter { id: settings }
    }
}
