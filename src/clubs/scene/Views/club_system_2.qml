import QtQuick
import Vantry

// The club scene: finding, joining or starting a club, and the club's own room with its members and chat.
Item {
    id: scene

    readonly property real pageTop: 170

    anchors.fill: parent

    ClubSystem {
        id: system
        m_JoinOrCreateView: joinOrCreate
        m_JoinTabBtn: joinTab
        m_CreateTabBtn: createTab
        m_JoinView: findPage
        m_CreateView: createPage
        m_SearchClub: search
        m_ClubListParent: clubList
        m_ClubBtnTemplate: Component { ClubRow {} }
        m_ClubName: nameBox
        m_ClubNameIBtn: nameTip
        m_ClubDesc: describeBox
        m_CreateViewClubIcon: chosenIcon
        m_GuardDay: guardDays
        m_InviteType: joinType
        m_CreateClubBtn: createButton
        m_CreateClubText: createButton.label
        m_ClubChatView: room.view
        m_UIJoinClubView: joinView.view
        m_ClubProfilePage: profile.page
        m_ClubWelcome: welcome.tutorial
        m_UIClubIconList: chooser.list
        m_ClubIconData: clubIcons
        m_CategoryIconData: categoryIcons
        m_CloseBtn: room.closeButton
        m_ExitBtn: room.exitButton
        m_ClubLoading: loadingBehaviour
        m_InfoTips: infoTips.tips
    }
    SpriteData {
        id: clubIcons
        ids: [1, 2, 3, 4, 5, 6, 7, 8]
        keys: ["club", "star", "heart", "crown", "trophy", "gem", "medal", "chest"]
        sprites: ["icons/club", "icons/star_gold", "icons/heart", "icons/crown", "icons/trophy", "icons/gem", "icons/medal_1", "icons/chest"]
    }
    SpriteData {
        id: categoryIcons
        ids: [1, 2, 3, 4, 5, 6, 7, 8]
        sprites: ["leagues/bronze", "leagues/silver", "leagues/gold", "leagues/platinum", "leagues/diamond", "leagues/master", "leagues/champion", "leagues/legend"]
    }
    ClubScrollingTipsPopup { m_TipsMessageObj: tip; m_TipsMessageText: tipText; m_StartY: scene.height * 0.62; m_EndY: scene.height * 0.5 }

    Backdrop { mood: "night" }

    // The top bar: home, the balances and the help.
    Item {
        id: bar
        width: parent.width
        height: 150

        Row {
            anchors.centerIn: parent
            spacing: Theme.space

            CoinPill { width: 400 }
            BalancePill {
                id: chips
                objectName: "chips"
                width: 280
                icon: "icons/chip"

                Tag { tag: "ChipBalance" }
                VOSource { id: chipVoice }
                ChipBalanceLabel { m_NumberText: chips.label; m_MusicSource: chipVoice; m_BalanceSound: "reward/coin"; onCountStarted: chips.bump() }
            }
        }
        IconButton {
            objectName: "clubHelp"
            anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
            icon: "icons/help"
            onClicked: info.open()
        }
    }

    // Without a club: find one, or start one.
    Item {
        id: joinOrCreate
        objectName: "joinOrCreate"
        y: scene.pageTop
        width: parent.width
        height: parent.height - y
        visible: false

        Row {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.space

            ClubTab { id: joinTab; objectName: "findTab"; key: "club_tab_find"; icon: "icons/search" }
            ClubTab { id: createTab; objectName: "createTab"; key: "club_tab_create"; icon: "icons/plus" }
        }

        Item {
            id: findPage
            objectName: "findPage"
            anchors { fill: parent; topMargin: tabs.height + Theme.space }

            TextBox {
                id: search
                objectName: "search"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * Theme.spaceLarge
                placeholderKey: "club_search_hint"
                characterLimit: 15

                Image { anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter } width: 64; height: 64; source: "icons/search"; color: Theme.inkSoft }
            }
            ScrollView {
                anchors { fill: parent; topMargin: search.height + Theme.space; leftMargin: Theme.spaceLarge; rightMargin: Theme.spaceLarge; bottomMargin: Theme.space }

                Column {
                    id: clubList
                    objectName: "clubList"
                    width: parent.width
                    spacing: Theme.spaceSmall
                }
            }
        }

        Item {
            id: createPage
            objectName: "createPage"
            anchors { fill: parent; topMargin: tabs.height + Theme.space }
            visible: false

            Panel {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                width: parent.width - 2 * Theme.spaceLarge
                height: form.height + 2 * Theme.spaceLarge

                Column {
                    id: form
                    x: Theme.spaceLarge
                    y: Theme.spaceLarge
                    width: parent.width - 2 * Theme.spaceLarge
                    spacing: Theme.space

                    Tappable {
                        id: iconButton
                        objectName: "chooseIcon"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 220
                        height: 220
                        onClicked: system.ClickSettingSymbol(iconButton)

                        Slab { anchors.fill: parent; radius: width / 2; tone: "violet" }
                        Image { id: chosenIcon; objectName: "chosenIcon"; anchors.centerIn: parent; width: 150; height: 150 }
                        Image { anchors { right: parent.right; bottom: parent.bottom } width: 70; height: 70; source: "icons/edit" }
                    }
                    Item {
                        width: parent.width
                        height: nameBox.height

                        TextBox { id: nameBox; objectName: "clubName"; width: parent.width - nameTip.width - Theme.space; placeholderKey: "club_name_hint"; characterLimit: 20 }
                        IconButton {
                            id: nameTip
                            objectName: "nameTip"
                            anchors.right: parent.right
                            width: 110
                            icon: "icons/info"
                            tone: "blue"
                            onClicked: {
                                system.InitTips("club_name_rule")
                                system.InitTips(nameTip)
                            }
                        }
                    }
                    TextBox { id: describeBox; objectName: "clubDescribe"; width: parent.width; height: 200; multiline: true; placeholderKey: "club_describe_hint"; characterLimit: 120 }
                    ClubChoiceRow { id: guardDaysRow; width: parent.width; key: "club_guard_days"; choice: guardDays }
                    ClubChoiceRow { id: joinTypeRow; width: parent.width; key: "club_join_type"; choice: joinType }
                    GameButton {
                        id: createButton
                        objectName: "create"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 620
                        height: 140
                        tone: "gold"
                        icon: "icons/coin"
                    }
                }
            }
            ClubChoice { id: guardDays }
            ClubChoice { id: joinType }
        }
    }

    ClubJoinView { id: joinView; y: scene.pageTop; width: parent.width; height: parent.height - y; visible: false }
    // Clipped, so that the header it folds away above its top neither shows over the top bar nor takes its taps.
    ClubRoomView { id: room; clip: true; y: scene.pageTop; width: parent.width; height: parent.height - y; visible: false; onChooseIcon: (anchor) => system.OnRoomClickSettingSymbol(anchor) }
    ClubProfile { id: profile; anchors.fill: parent; visible: false }
    ClubIconChooser { id: chooser; anchors.fill: parent; visible: false }
    ClubInfoPage { id: info; anchors.fill: parent; visible: false }
    ClubWelcome { id: welcome; anchors.fill: parent; visible: false }

    Item {
        id: loading
        anchors.fill: parent
        visible: false

        // The bar shows and hides the whole veil, so that a wait on the server dims the page and holds its taps.
        ClubLoading { id: loadingBehaviour; m_Slider: loadingBar.slider; m_SliderText: loadingBar.percent }
        PointerArea { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.8 }
        ClubLoadingBar {
            id: loadingBar
            anchors.centerIn: parent
        }
    }

    // Home stands above the wait's veil and every page, so that a wait that never ends can always be left.
    IconButton {
        objectName: "clubHome"
        x: Theme.space
        y: (bar.height - height) / 2
        icon: "icons/home"
        onClicked: home.OnHomeClick()

        ClubHomeButton { id: home }
    }

    // The one-line tip that any page can raise.
    Item {
        id: tip
        objectName: "scrollTip"
        width: parent.width
        height: 110
        visible: false

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 80, tipText.implicitWidth + 3 * Theme.space)
            height: parent.height
            radius: height / 2
            color: Theme.night
            opacity: 0.9
        }
        Caption { id: tipText; objectName: "scrollTipText"; anchors.centerIn: parent; width: parent.width - 160; size: Theme.textSmall; light: true; wrap: false }
    }
    ClubTipsPanel { id: infoTips; objectName: "infoTips"; anchors.fill: parent }
}
