import QtQuick
import Vantry

PopupWindow {
    id: window

    popup: UserContactInfoPopup {
        m_EmailInput: emailInput
        m_EmailText: emailVerified.label
        m_PhoneInput: phoneForm.item ? phoneForm.item.phone : null
        m_PhoneText: phoneForm.item ? phoneForm.item.verified : null
        m_InternationalCode: phoneForm.item ? phoneForm.item.countryCode : null
        m_VerifyCode: codeForm.item ? codeForm.item.code : null
        m_LoyaltyBuffDuration: phoneForm.item ? phoneForm.item.days : null
        m_InfoToVerify: codeForm.item ? codeForm.item.shownInfo : null
        m_ErrorMsg: codeForm.item ? codeForm.item.error : null
        m_SubmitEmailBtn: submitEmail
        m_SubmitPhoneBtn: phoneForm.item ? phoneForm.item.submit : null
        m_CollectEmailBtn: collectEmail
        m_CollectPhoneBtn: phoneForm.item ? phoneForm.item.collect : null
        m_VerifyBtn: codeForm.item ? codeForm.item.verify : null
        m_EmailNoReward: emailCollected
        m_PhoneNoReward: phoneForm.item ? phoneForm.item.collected : null
        m_VerifyPage: verifyPage
        m_PhoneTab: phoneTab
        m_CoinAmount: coins.label
        m_EmailRewardSentence: emailReward
        m_PhoneRewardSentence: phoneForm.item ? phoneForm.item.reward : null
        m_SMSPage: smsPage
        m_SMSSlider: smsForm.item ? smsForm.item.slider : null
        m_SMSCheckBox: smsForm.item ? smsForm.item.consent : null
        m_PreferenceTab: preferenceTab
        m_EmailTab: emailTab
        m_EmailReminders: [emailBadge]
        m_PhoneReminders: [phoneBadge]
        m_PreferenceReminders: [preferenceBadge]
    }
    titleKey: "contact_title"
    spacing: Theme.space

    ToggleGroup { id: tabs }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spaceSmall

        TabButton {
            objectName: "email_tab"; width: 300; group: tabs; checked: true; key: "contact_email_tab"
            onToggled: on => { if (on) window.popup.onEmailTab() }
            Badge { id: emailBadge; objectName: "email_badge"; anchors { right: parent.right; top: parent.top; margins: -10 } height: 56; text: "!"; visible: false }
        }
        TabButton {
            objectName: "phone_tab"; width: 300; group: tabs; key: "contact_phone_tab"
            onToggled: on => { if (on) window.popup.onPhoneTab() }
            Badge { id: phoneBadge; objectName: "phone_badge"; anchors { right: parent.right; top: parent.top; margins: -10 } height: 56; text: "!"; visible: false }
        }
        TabButton {
            objectName: "preference_tab"; width: 300; group: tabs; key: "contact_preference_tab"
            onToggled: on => { if (on) window.popup.onPreferenceTab() }
            Badge { id: preferenceBadge; objectName: "preference_badge"; anchors { right: parent.right; top: parent.top; margins: -10 } height: 56; visible: false }
        }
    }

    // Only the e-mail page shows at first; the others are hidden from the start rather than made visible and then
    // hidden, and their text is laid out when they are shown.
    Item {
        id: pages
        width: parent.width
        height: 1120

        component Verified: Row {
            property alias label: shown
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall
            Image { width: 64; height: 64; source: "icons/check"; color: Theme.good }
            Title { id: shown; objectName: parent.objectName + "_text"; width: 700; height: 64; size: Theme.textBody; horizontalAlignment: Qt.AlignLeft }
        }

        Column {
            id: emailTab
            objectName: "email_page"
            width: parent.width
            spacing: Theme.space

            Showpiece { anchors.horizontalCenter: parent.horizontalCenter; width: 220; source: "icons/mail" }
            IconNumber {
                id: coins
                objectName: "email_coins"
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "icons/coin"
                golden: true
                Tag { tag: "EmailBonusCoinsFlyStartPosition" }
            }
            Caption { id: emailReward; objectName: "email_reward"; width: parent.width }
            TextBox { id: emailInput; objectName: "email"; width: parent.width; characterLimit: 254; placeholderKey: "contact_email_hint" }
            Verified { id: emailVerified; objectName: "email_verified" }
            GameButton { id: submitEmail; objectName: "submit_email"; anchors.horizontalCenter: parent.horizontalCenter; width: 520; icon: "icons/send"; key: "contact_send_code"; onClicked: window.popup.onSubmitEmail() }
            GameButton {
                id: collectEmail
                objectName: "collect_email"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                tone: "gold"
                icon: "icons/coin"
                key: "contact_collect"
                onClicked: window.popup.CallGetBonusCoin("email")
            }
            Caption { id: emailCollected; objectName: "email_collected"; width: parent.width; strong: true; color: Theme.good; key: "contact_collected" }
        }
        Column {
            id: phoneTab
            visible: false
            objectName: "phone_page"
            width: parent.width
            onVisibleChanged: if (visible) phoneForm.active = true

            // Made when its tab is first opened, and filled in by the popup then.
            Loader {
                id: phoneForm
                width: parent.width
                active: false

                sourceComponent: Column {
                    readonly property Item days: buffDays.label
                    readonly property alias reward: phoneReward
                    readonly property alias countryCode: countryCode
                    readonly property alias phone: phoneInput
                    readonly property Item verified: phoneVerified.label
                    readonly property alias submit: submitPhone
                    readonly property alias collect: collectPhone
                    readonly property alias collected: phoneCollected

                    spacing: Theme.space

                    Showpiece { anchors.horizontalCenter: parent.horizontalCenter; width: 220; source: "icons/crown" }
                    IconNumber { id: buffDays; objectName: "phone_days"; anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/clock"; golden: true }
                    Caption { id: phoneReward; objectName: "phone_reward"; width: parent.width }
                    Row {
                        width: parent.width
                        spacing: Theme.spaceSmall

                        Title { width: 40; height: Theme.tapSize; size: Theme.textLarge; text: "+"; visible: countryCode.visible }
                        TextBox { id: countryCode; objectName: "country_code"; width: 180; characterLimit: 4; placeholderKey: "contact_country_hint" }
                        TextBox { id: phoneInput; objectName: "phone"; width: parent.width - countryCode.width - 40 - 2 * Theme.spaceSmall; characterLimit: 24; placeholderKey: "contact_phone_hint" }
                    }
                    Verified { id: phoneVerified; objectName: "phone_verified" }
                    GameButton { id: submitPhone; objectName: "submit_phone"; anchors.horizontalCenter: parent.horizontalCenter; width: 520; icon: "icons/send"; key: "contact_send_code"; onClicked: window.popup.onSubmitPhone() }
                    GameButton {
                        id: collectPhone
                        objectName: "collect_phone"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 520
                        tone: "gold"
                        icon: "icons/crown"
                        key: "contact_collect"
                        onClicked: window.popup.CallGetBonusCoin("telephone")
                    }
                    Caption { id: phoneCollected; objectName: "phone_collected"; width: parent.width; strong: true; color: Theme.good; key: "contact_collected" }
                }
            }
        }
        Column {
            id: preferenceTab
            visible: false
            objectName: "preference_page"
            width: parent.width
            spacing: Theme.space

            // Not seen until its tab is: it is made then, in turns.
            MadeInTurn {
                m_Template: Component {
                    Column {
                        width: preferenceTab.width
                        spacing: Theme.space

                        PreferenceController { id: questionnaire; m_View: view }
                        PreferenceViewPresenter {
                            id: view
                            m_PreferenceBarSingle: "pref_bar_single"
                            m_PreferenceBarMultiple: "pref_bar_multiple"
                            m_PreferenceBarCustom: "pref_bar_custom"
                            m_PreferenceBarParent: bars
                        }

                        Caption { width: parent.width; key: "preference_intro" }
                        Well {
                            width: parent.width
                            height: 860

                            ScrollView {
                                id: scroll
                                anchors { fill: parent; margins: Theme.spaceSmall }
                                contentHeight: bars.height + 2 * bars.y

                                Column { id: bars; x: Theme.space; y: Theme.space; width: scroll.width - 2 * x; spacing: Theme.spaceLarge }
                            }
                        }
                        GameButton { objectName: "submit_preferences"; anchors.horizontalCenter: parent.horizontalCenter; width: 520; key: "preference_submit"; onClicked: questionnaire.OnSubmit() }
                    }
                }
            }
        }

        Panel {
            id: verifyPage
            visible: false
            objectName: "code_page"
            anchors.fill: parent
            onVisibleChanged: if (visible) codeForm.active = true

            PointerArea { anchors.fill: parent }
            // Made when the page is first shown, after a code has been sent.
            Loader {
                id: codeForm
                x: Theme.space
                y: Theme.spaceLarge
                width: parent.width - 2 * Theme.space
                active: false

                sourceComponent: Column {
                    readonly property alias shownInfo: infoToVerify
                    readonly property alias code: code
                    readonly property alias error: errorMsg
                    readonly property alias verify: verify

                    spacing: Theme.space

                    Showpiece { anchors.horizontalCenter: parent.horizontalCenter; width: 220; source: "icons/lock" }
                    Caption { width: parent.width; key: "contact_code_sent" }
                    Title { id: infoToVerify; objectName: "info_to_verify"; width: parent.width; height: 70; size: Theme.textBody }
                    TextBox { id: code; objectName: "code"; anchors.horizontalCenter: parent.horizontalCenter; width: 460; characterLimit: 6; placeholderKey: "contact_code_hint" }
                    Caption { id: errorMsg; objectName: "code_error"; width: parent.width; size: Theme.textSmall; color: Theme.bad }
                    GameButton { id: verify; objectName: "verify"; anchors.horizontalCenter: parent.horizontalCenter; width: 520; icon: "icons/check"; key: "contact_verify"; onClicked: window.popup.onSubmitVerifyCode() }
                    GameButton { objectName: "code_back"; anchors.horizontalCenter: parent.horizontalCenter; width: 400; tone: "violet"; icon: "icons/back"; key: "contact_back"; onClicked: window.popup.onBackButton() }
                }
            }
        }
        Panel {
            id: smsPage
            visible: false
            objectName: "sms_page"
            anchors.fill: parent
            onVisibleChanged: if (visible) smsForm.active = true

            PointerArea { anchors.fill: parent }
            // Made when the page is first shown, once a phone has been verified.
            Loader {
                id: smsForm
                x: Theme.space
                y: Theme.spaceLarge
                width: parent.width - 2 * Theme.space
                active: false

                sourceComponent: Column {
                    readonly property alias slider: smsSlider
                    readonly property alias consent: smsSwitch

                    spacing: Theme.spaceLarge

                    Showpiece { anchors.horizontalCenter: parent.horizontalCenter; width: 260; source: "icons/chat"; radiant: true }
                    Caption { width: parent.width; key: "contact_sms_question" }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.space

                        Caption { width: 420; height: Theme.tapSize; strong: true; horizontalAlignment: Qt.AlignRight; key: "contact_sms_consent" }
                        Button {
                            id: smsSwitch
                            objectName: "sms_consent"
                            width: 170
                            height: Theme.tapSize
                            onClicked: window.popup.CallChangeSMSSetting()

                            Slider {
                                id: smsSlider
                                anchors.fill: parent
                                enabled: false
                                minimum: 0
                                maximum: 1

                                Groove { anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter } height: 76; fraction: smsSlider.fraction }
                                Slab {
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: smsSlider.fraction * (smsSlider.width - width)
                                    width: 92
                                    height: width
                                    radius: width / 2
                                    tone: smsSlider.fraction > 0.5 ? "go" : "plain"
                                }
                            }
                        }
                    }
                    GameButton { objectName: "sms_done"; anchors.horizontalCenter: parent.horizontalCenter; width: 400; tone: "violet"; key: "contact_sms_no"; onClicked: window.popup.OnNoButton() }
                }
            }
        }
    }
}
