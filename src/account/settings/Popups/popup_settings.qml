import QtQuick
import Vantry

PopupWindow {
    id: window

    popup: SettingPopup {
        m_RateUsObj: rateUs
        m_RateUsBtn: rateUs
        m_DeleteUserObj: deleteUser
        m_DeleteUserBtn: deleteUser
        m_MusicCheckbox: music.slide
        m_SFXCheckbox: sfx.slide
        m_ParticlesCheckbox: effects.slide
        m_NotificationsCheckbox: notifications.slide
        m_CameraCallCheckBox: camera.slide
        m_UserID: userId
        m_UserFullName: userName
        m_UserImage: portrait.image
        m_ToggleGroup: languageGroup
        m_GuestSection: guest
        m_FBLogin: facebook
        m_GoogleLogin: google
        m_LanguagesDropdown: language.dropdown
        m_GuestLinkObj: linkButtons
        m_GuestLinked: linked
        m_GuestNotLinked: linkOffer
        m_ProfileReminder: profileBadge
        m_PrivacyPolicyBtn: privacy
        m_ProfileObj: profile
    }
    titleKey: "settings_title"
    spacing: Theme.space

    Row {
        width: parent.width
        spacing: Theme.space

        Portrait { id: portrait; objectName: "portrait"; width: 150 }
        Column {
            width: parent.width - portrait.width - Theme.space
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Title { id: userName; objectName: "name"; width: parent.width; height: 64; size: Theme.textLarge; horizontalAlignment: Qt.AlignLeft }
            Caption { id: userId; objectName: "user_id"; width: parent.width; height: 84; size: Theme.textTiny; soft: true; horizontalAlignment: Qt.AlignLeft }
        }
    }

    component SwitchRow: Item {
        id: row

        property alias name: knob.objectName
        property alias icon: picture.source
        property alias key: caption.key
        readonly property alias slide: knob.behaviour
        signal flipped()

        width: switches.width
        height: 112

        Image { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72; color: Theme.violet }
        Caption { id: caption; x: 92; width: parent.width - 92 - knob.width - Theme.space; height: parent.height; horizontalAlignment: Qt.AlignLeft; strong: true }
        SlideSwitch { id: knob; anchors { right: parent.right; verticalCenter: parent.verticalCenter } onClicked: row.flipped() }
    }
    Well {
        width: parent.width
        height: switches.height + 2 * Theme.spaceSmall

        Column {
            id: switches
            x: Theme.space
            y: Theme.spaceSmall
            width: parent.width - 2 * Theme.space

            SwitchRow { id: music; name: "music"; icon: "icons/music"; key: "settings_music"; onFlipped: window.popup.OnMusic() }
            SwitchRow { id: sfx; name: "sound"; icon: "icons/sound_on"; key: "settings_sound"; onFlipped: window.popup.OnSfx() }
            SwitchRow { id: effects; name: "effects"; icon: "icons/star"; key: "settings_effects"; onFlipped: window.popup.OnEffects() }
            SwitchRow { id: notifications; name: "notifications"; icon: "icons/bell"; key: "settings_notifications"; onFlipped: window.popup.OnNotifications() }
            SwitchRow { id: camera; name: "camera"; icon: "icons/camera_on"; key: "settings_camera"; onFlipped: window.popup.OnCameraCall() }
        }
    }
    Row {
        width: parent.width
        spacing: Theme.space

        Caption { width: parent.width - language.width - Theme.space; height: Theme.tapSize; horizontalAlignment: Qt.AlignLeft; strong: true; key: "settings_language" }
        SingleDropdown { id: language; objectName: "language"; width: 520 }
    }
    // The languages that the game speaks, the one in use lit. The list above is where a language is chosen.
    component LanguageChip: UILanguageCheckbox {
        id: chip

        property string text

        width: (languages.width - 5 * languages.spacing) / 6
        height: 72
        interactable: false

        Slab {
            anchors.fill: parent
            radius: height / 2
            lip: 6
            tone: chip.checked ? "gold" : "plain"
        }
        Title {
            anchors { fill: parent; bottomMargin: 6 }
            visible: chip.checked
            size: Theme.textSmall
            tone: "gold"
            text: chip.text
        }
        Caption {
            anchors { fill: parent; bottomMargin: 6 }
            visible: !chip.checked
            size: Theme.textSmall
            strong: true
            soft: true
            text: chip.text
        }
    }
    Row {
        id: languages
        objectName: "languages"
        width: parent.width
        spacing: Theme.spaceSmall

        ToggleGroup { id: languageGroup }
        LanguageChip { objectName: "lang_pt"; group: languageGroup; language: 0; text: "PT" }
        LanguageChip { objectName: "lang_en"; group: languageGroup; language: 1; text: "EN" }
        LanguageChip { objectName: "lang_es"; group: languageGroup; language: 2; text: "ES" }
        LanguageChip { objectName: "lang_fr"; group: languageGroup; language: 3; text: "FR" }
        LanguageChip { objectName: "lang_fil"; group: languageGroup; language: 4; text: "FIL" }
        LanguageChip { objectName: "lang_it"; group: languageGroup; language: 5; text: "IT" }
    }
    Column {
        id: guest
        objectName: "guest"
        width: parent.width
        spacing: Theme.spaceSmall

        Caption { id: linkOffer; objectName: "link_offer"; width: parent.width; size: Theme.textSmall; key: "settings_link_offer" }
        Caption { id: linked; objectName: "linked"; width: parent.width; size: Theme.textSmall; key: "settings_linked" }
        Row {
            id: linkButtons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.space

            GameButton { id: facebook; objectName: "link_facebook"; width: 390; tone: "blue"; icon: "icons/network_facebook"; text: "Facebook" }
            GameButton { id: google; objectName: "link_google"; width: 390; tone: "plain"; icon: "icons/network_google"; text: "Google" }
        }
    }
    Grid {
        id: entries
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: Theme.spaceSmall

        readonly property real cell: (parent.width - spacing) / 2

        GameButton {
            id: profile
            objectName: "profile"
            width: entries.cell
            tone: "violet"
            icon: "icons/person"
            key: "settings_profile"
            onClicked: window.popup.OnOpenProfile()

            Badge { id: profileBadge; objectName: "profile_badge"; anchors { right: parent.right; top: parent.top; margins: -10 } height: 60; visible: false }
        }
        GameButton { objectName: "help"; width: entries.cell; tone: "violet"; icon: "icons/help"; key: "settings_help"; onClicked: window.popup.OnHelp() }
        GameButton { id: rateUs; objectName: "rate_us"; width: entries.cell; tone: "violet"; icon: "icons/star"; key: "settings_rate_us" }
        GameButton { id: privacy; objectName: "privacy"; width: entries.cell; tone: "violet"; icon: "icons/lock"; key: "settings_privacy" }
        SuggestionEntry { objectName: "feedback"; width: entries.cell; onOpened: window.popup.ClosePopup() }
        GameButton { objectName: "logout"; width: entries.cell; tone: "danger"; icon: "icons/back"; key: "settings_logout"; onClicked: window.popup.OnLogout() }
    }
    GameButton { id: deleteUser; objectName: "delete_user"; width: 480; textSize: Theme.textSmall; tone: "plain"; icon: "icons/close"; key: "settings_delete_user" }
}
