import QtQuick
import Vantry

// The leader's settings of the club: its icon, description, guard days and join type, under its name.
Item {
    id: overlay
    objectName: "clubSettings"

    signal chooseIcon(Item anchor)

    UIClubSetting {
        m_ClubName: nameBox
        m_ClubDesc: describeBox
        m_ClubIcon: chosenIcon
        m_GuardDay: guardDays
        m_InviteType: joinType
        m_UpdateBtn: save
    }
    Scrim { anchors.fill: parent; onClicked: overlay.visible = false }
    PopupFrame {
        titleKey: "club_settings_title"
        onCloseClicked: overlay.visible = false

        Column {
            width: parent.width
            spacing: Theme.space

            Tappable {
                id: iconButton
                objectName: "settingsIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 220
                onClicked: overlay.chooseIcon(iconButton)

                Slab { anchors.fill: parent; radius: width / 2; tone: "violet" }
                Image { id: chosenIcon; objectName: "settingsChosenIcon"; anchors.centerIn: parent; width: 150; height: 150 }
                Image { anchors { right: parent.right; bottom: parent.bottom } width: 70; height: 70; source: "icons/edit" }
            }
            TextBox { id: nameBox; objectName: "settingsName"; width: parent.width; characterLimit: 15 }
            TextBox { id: describeBox; objectName: "settingsDescribe"; width: parent.width; height: 200; multiline: true; placeholderKey: "club_describe_hint"; characterLimit: 120 }
            ClubChoiceRow { objectName: "settingsGuardDays"; width: parent.width; key: "club_guard_days"; choice: guardDays }
            ClubChoiceRow { objectName: "settingsJoinType"; width: parent.width; key: "club_join_type"; choice: joinType }
            GameButton { id: save; objectName: "saveSettings"; anchors.horizontalCenter: parent.horizontalCenter; width: 520; height: 140; key: "club_settings_save" }
        }
    }
    ClubChoice { id: guardDays }
    ClubChoice { id: joinType }
}
