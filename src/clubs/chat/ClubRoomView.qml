import QtQuick
import Vantry

// The club's room: its header, its members, and the chat.
Item {
    id: room
    objectName: "clubRoom"

    readonly property alias view: behaviour
    readonly property alias exitButton: exit
    readonly property alias closeButton: close

    signal chooseIcon(Item anchor)

    UIClubChatView {
        id: behaviour
        m_ClubLevel: level.label
        m_LevelBar: levelBar.gauge
        m_ClubIcon: icon
        m_ClubCategoryIcon: category
        m_ClubName: name
        m_InviteType: joinType
        m_TextDonateCoins: coins.label
        m_TextLeaguePoints: points.label
        m_MembersScroll: memberScroll
        m_MembersParent: members
        m_MemberTemplate: Component { MemberRow {} }
        m_MessageParent: messages
        m_MessageScroll: chat
        m_ChatInputField: input
        m_GreetingsBtn: greetings
        m_CongratsBtn: congrats
        m_ChatBtn: chatButton
        m_FoldBtn: foldButton
        m_ImageMainAnimator: animator
        m_ClubInfoIBtn: clubInfo
        m_DonationIBtn: donationInfo
        m_LeagueIBtn: leagueInfo
        m_ClubInfoTips: clubTips.tips
        m_DonationInfoTips: donationTips.tips
        m_LeagueInfoTips: leagueTips.tips
        m_OpenDonationButton: openDonation
        m_OpenEventButton: openEvent
        m_TutorialLeaguePoint: leaguePointGuide.tutorial
        m_SettingBtn: openSettings
        m_SettingPopup: settings
        m_EmotionData: ClubEmotions {}
        m_EmtionsListView: emotionList.view
        m_EmotionBtn: emotionButton
        m_LeftEmotionMessagePrefab: Component { ChatEmotionLine { id: line; UIChatEmotionMessage { m_Head: line.head.behaviour; m_EmotionsParent: line.emotionParent } } }
        m_RightEmotionMessagePrefab: Component { ChatEmotionLine { id: line; mine: true; UIChatEmotionMessage { m_Head: line.head.behaviour; m_EmotionsParent: line.emotionParent } } }
        m_LeftMessagePrefab: Component { ChatLine { id: line; UIChatMessage { m_Head: line.head.behaviour; m_MsgText: line.textLabel } } }
        m_RightMessagePrefab: Component { ChatLine { id: line; mine: true; UIChatMessage { m_Head: line.head.behaviour; m_MsgText: line.textLabel } } }
        m_DescriptionMessagePrefab: Component {
            ChatNotice { id: about; objectName: "description"; tone: Theme.tones.violet.dark; UIChatMessage { m_MsgText: about.textLabel } }
        }
        m_TextMessagePrefab: Component { ChatNotice { id: notice; UIChatTextMessage { m_MsgText: notice.textLabel } } }
        m_PackageMessagePrefab: Component {
            ChatCard {
                id: card
                objectName: "packageMessage"
                icon: "icons/gift"
                showHead: true
                UIChatPackageMessage { m_Head: card.head.behaviour; m_MsgText: card.titleLabel; m_CoinsBtn: collect; m_CoinsRewardText: collect.label }
                GameButton { id: collect; objectName: "collect"; width: 250; height: 110; tone: "gold"; icon: "icons/coin" }
            }
        }
        m_GlobalMessagePrefab: Component {
            ChatCard {
                id: card
                objectName: "globalMessage"
                icon: "icons/chest_open"
                UIChatGlobalMessage { m_MsgText: card.titleLabel; m_CoinsBtn: collect; m_CoinsRewardText: collect.label }
                GameButton { id: collect; objectName: "collect"; width: 250; height: 110; tone: "gold" }
            }
        }
        m_SeansonEndMessagePrefab: Component {
            ChatCard {
                id: card
                objectName: "seasonEndMessage"
                UIChatSeasonEndMessage { m_ClubIcon: clubIcon; m_ClubCategoryIcon: card.picture; m_MsgText: card.titleLabel; m_CoinsBtn: collect; m_CoinsRewardText: collect.label }
                // The club's own icon stands on the corner of its league badge.
                Image { id: clubIcon; objectName: "clubIcon"; parent: card.picture; anchors { left: parent.left; bottom: parent.bottom; margins: -14 } width: 56; height: 56; z: 1 }
                GameButton { id: collect; objectName: "collect"; width: 250; height: 110; tone: "gold" }
            }
        }
        m_ActivityMessagePrefab: Component {
            ChatCard {
                id: card
                objectName: "activityMessage"
                showHead: true
                UIChatActivityMessage {
                    m_Head: card.head.behaviour
                    m_MsgText: card.textLabel
                    m_TitleListText: card.titleLabel
                    m_BgAndIconList: [eventIcon, missionIcon, donateIcon, jackpotIcon]
                    m_CoinsBtn: collect
                    m_CoinsRewardText: collect.label
                }
                Image { id: eventIcon; parent: card.picture; anchors.fill: parent; source: "icons/calendar"; visible: false }
                Image { id: missionIcon; parent: card.picture; anchors.fill: parent; source: "icons/missions"; visible: false }
                Image { id: donateIcon; parent: card.picture; anchors.fill: parent; source: "icons/coins_3"; visible: false }
                Image { id: jackpotIcon; parent: card.picture; anchors.fill: parent; source: "icons/crown"; visible: false }
                GameButton { id: collect; objectName: "collect"; width: 250; height: 110; tone: "gold" }
            }
        }
        m_LevelUpMessagePrefab: Component {
            ChatCard {
                id: card
                objectName: "levelUpMessage"
                icon: "icons/star_gold"
                UIChatLevelUpMessage { m_TitleText: card.titleLabel; m_MsgText: card.textLabel; m_LevelText: levelBadge.label; m_NumberText: people.label }
                Badge { id: levelBadge; height: 70; tone: "blue" }
                Badge { id: people; height: 70; tone: "violet" }
            }
        }
        m_CategoryChangedMessagePrefab: Component {
            ChatCard {
                id: card
                objectName: "categoryMessage"
                UIChatCategoryChangeMessage { m_ClubIcon: clubIcon; m_ClubCategoryIcon: card.picture; m_MsgText: card.titleLabel; m_MsgTextMesh02: card.textLabel; m_ArrowUP: up; m_ArrowDown: down; m_Highlight: light; m_Animator: moves }
                // The club's own icon stands on the corner of its league badge.
                Image { id: clubIcon; objectName: "clubIcon"; parent: card.picture; anchors { left: parent.left; bottom: parent.bottom; margins: -14 } width: 56; height: 56; z: 1 }
                // A league won shines behind its badge.
                Glow { id: light; objectName: "categoryHighlight"; parent: card.picture; anchors.centerIn: parent; z: -1; width: 190; color: Theme.goldLight; visible: false }
                Item {
                    width: 80
                    height: 80

                    Image { id: up; objectName: "categoryUp"; width: 80; height: 80; source: "icons/arrow_up"; color: Theme.good; visible: false }
                    Image { id: down; objectName: "categoryDown"; width: 80; height: 80; source: "icons/arrow_down"; color: Theme.bad; visible: false }
                }
                Animator {
                    id: moves
                    // The arrow bounces three times the way the club went.
                    AnimatorState {
                        name: "CategoryUp"
                        SequentialAnimation {
                            loops: 3
                            NumberAnimation { target: up; property: "y"; from: 0; to: -18; duration: 300; easing.type: Easing.OutQuad }
                            NumberAnimation { target: up; property: "y"; to: 0; duration: 300; easing.type: Easing.InQuad }
                        }
                    }
                    AnimatorState {
                        name: "CategoryDown"
                        SequentialAnimation {
                            loops: 3
                            NumberAnimation { target: down; property: "y"; from: 0; to: 18; duration: 300; easing.type: Easing.OutQuad }
                            NumberAnimation { target: down; property: "y"; to: 0; duration: 300; easing.type: Easing.InQuad }
                        }
                    }
                }
            }
        }
        m_RequestMessagePrefab: Component {
            ChatCard {
                id: card
                objectName: "requestMessage"
                showHead: true
                UIChatRequestMessage { m_Head: card.head.behaviour; m_MsgText: card.titleLabel; m_YesButton: yes; m_NoButton: no }
                IconButton { id: yes; objectName: "accept"; width: 110; tone: "go"; icon: "icons/check" }
                IconButton { id: no; objectName: "refuse"; width: 110; tone: "danger"; icon: "icons/close" }
            }
        }
    }
    SocialUserPictureQueue {}

    // Folding slides the header and the members up and away; opening the chat gives it their room. The list of messages
    // stays as it is, only its well grows.
    property real fold: 0
    property real chatOpen: 0

    Animator {
        id: animator
        AnimatorState { name: "fold"; NumberAnimation { target: room; property: "fold"; to: 1; duration: 300; easing.type: Easing.OutCubic } }
        AnimatorState { name: "noFold"; NumberAnimation { target: room; property: "fold"; to: 0; duration: 300; easing.type: Easing.OutCubic } }
        AnimatorState { name: "openChat"; NumberAnimation { target: room; property: "chatOpen"; to: 1; duration: 500; easing.type: Easing.OutCubic } }
        AnimatorState { name: "closeChat"; NumberAnimation { target: room; property: "chatOpen"; to: 0; duration: 500; easing.type: Easing.OutCubic } }
    }

    // The header
    Panel {
        id: header
        x: Theme.space
        // Folded, it leaves the club's buttons at the top of the room.
        y: -room.fold * (height + Theme.spaceSmall)
        width: parent.width - 2 * Theme.space
        height: 300
        dark: true
        opacity: 1 - room.fold
        visible: opacity > 0

        Image { id: icon; objectName: "roomIcon"; x: Theme.space; y: Theme.space; width: 170; height: 170 }
        Image { id: category; anchors { right: icon.right; bottom: icon.bottom; margins: -10 } width: 76; height: 76 }
        Caption { id: name; objectName: "roomName"; x: 210; y: Theme.space; width: parent.width - x - 260; height: 70; strong: true; plain: true; wrap: false; light: true; size: Theme.textLarge; horizontalAlignment: Qt.AlignLeft }
        Badge { id: level; objectName: "roomLevel"; x: 210; y: 100; height: 56; tone: "blue" }
        Caption { id: joinType; objectName: "roomJoinType"; x: 420; y: 100; width: 300; height: 56; light: true; soft: true; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft }
        ProgressBar { id: levelBar; x: 210; y: 172; width: parent.width - x - 260; height: 32; tone: "gold" }
        BalancePill { id: coins; objectName: "roomCoins"; x: Theme.space; y: 214; width: 400; height: 70; icon: "icons/coin" }
        InfoDot { id: donationInfo; objectName: "donationInfo"; anchors { left: coins.right; verticalCenter: coins.verticalCenter } }
        BalancePill { id: points; x: 500; y: 214; width: 360; height: 70; icon: "icons/trophy" }
        InfoDot { id: leagueInfo; objectName: "leagueInfo"; anchors { left: points.right; verticalCenter: points.verticalCenter } }
        InfoDot { id: clubInfo; objectName: "clubInfo"; anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: levelBar.verticalCenter } }
        GameButton { id: exit; objectName: "exitClub"; anchors { right: parent.right; top: parent.top; margins: Theme.space } width: 220; height: 110; tone: "danger"; key: "club_exit_button" }
        GameButton { id: close; objectName: "closeClub"; anchors { right: parent.right; top: parent.top; margins: Theme.space } width: 220; height: 110; tone: "danger"; key: "club_close_button"; visible: false }
    }

    // The club's pages
    Row {
        id: actions
        anchors { top: header.bottom; topMargin: Theme.spaceSmall; horizontalCenter: parent.horizontalCenter }
        height: 110 * (1 - room.chatOpen)
        opacity: 1 - room.chatOpen
        visible: opacity > 0
        spacing: Theme.spaceSmall

        GameButton { id: openDonation; objectName: "openDonation"; width: 250; height: parent.height; stacked: true; tone: "gold"; icon: "icons/coins_3"; key: "club_open_donation"; onClicked: donationPage.visible = true }
        GameButton { id: openEvent; objectName: "openEvent"; width: 250; height: parent.height; stacked: true; tone: "blue"; icon: "icons/calendar"; key: "club_open_event"; onClicked: behaviour.OpenEventPage() }
        GameButton { id: openSettings; objectName: "openSettings"; width: 250; height: parent.height; stacked: true; tone: "violet"; icon: "icons/settings"; key: "club_open_settings" }
        SeasonCorner { overlay: room }
    }

    // The members
    ScrollView {
        id: memberScroll
        objectName: "memberList"
        anchors { top: actions.bottom; topMargin: Theme.spaceSmall; left: parent.left; right: parent.right; leftMargin: Theme.space; rightMargin: Theme.space }
        // Up to three rows and a half; a club of few members leaves the rest to the chat.
        height: Math.min(480, members.height) * (1 - room.chatOpen)
        opacity: 1 - room.chatOpen

        Column { id: members; objectName: "members"; width: parent.width; spacing: Theme.spaceSmall }
    }

    // The chat
    Well {
        id: chatWell
        anchors { top: memberScroll.bottom; topMargin: Theme.space; bottom: inputRow.top; bottomMargin: Theme.spaceSmall; left: parent.left; right: parent.right; leftMargin: Theme.space; rightMargin: Theme.space }
        dark: true

        ScrollView {
            id: chat
            objectName: "chat"

            // The view's height as the list last saw it: folding the header and opening the chat change it.
            property real lastHeight: 0

            function showNewest() {
                flickable.contentY = Math.max(0, messages.height - height)
            }

            anchors { fill: parent; margins: Theme.spaceSmall }
            // While the newest line is read at the bottom, it stays there as the view grows or shrinks.
            onHeightChanged: {
                const wasAtBottom = flickable.contentY >= messages.height - lastHeight - 40
                lastHeight = height
                if (wasAtBottom)
                    showNewest()
            }

            Column {
                id: messages
                objectName: "messages"

                // Follows the newest line while it is read at the bottom, and keeps still what is read when older
                // pages come in above.
                property real lastHeight: 0

                // A short talk sits at the bottom, by the field where it goes on.
                y: Math.max(0, chat.height - height)
                width: chat.width
                spacing: Theme.spaceSmall
                onHeightChanged: {
                    const flick = chat.flickable
                    const grown = height - lastHeight
                    const wasAtBottom = flick.contentY >= lastHeight - chat.height - 40
                    lastHeight = height
                    if (wasAtBottom)
                        chat.showNewest()
                    else if (flick.contentY < chat.height && grown > 0)
                        flick.contentY += grown
                }
            }
        }
    }
    Row {
        id: inputRow
        anchors { bottom: parent.bottom; bottomMargin: Theme.space; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.spaceSmall

        IconButton { id: foldButton; objectName: "fold"; width: 110; icon: room.fold > 0.5 ? "icons/arrow_down" : "icons/arrow_up"; tone: "violet" }
        IconButton { id: chatButton; objectName: "openChat"; width: 110; icon: "icons/chat"; tone: "violet" }
        IconButton { id: greetings; objectName: "greetings"; width: 110; icon: "icons/hand"; tone: "blue" }
        IconButton { id: congrats; objectName: "congrats"; width: 110; icon: "icons/star"; tone: "pink" }
        TextBox { id: input; objectName: "chatInput"; width: 348; placeholderKey: "club_chat_hint"; characterLimit: 200 }
        IconButton { id: emotionButton; objectName: "emotions"; width: 110; icon: "icons/smile"; tone: "gold" }
        IconButton { objectName: "send"; width: 110; icon: "icons/send"; tone: "go"; onClicked: input.finishEditing(true) }
    }

    EmotionList { id: emotionList; anchors { bottom: inputRow.top; bottomMargin: Theme.spaceSmall; left: parent.left; right: parent.right; leftMargin: Theme.space; rightMargin: Theme.space } chatView: behaviour }
    DonationPage { id: donationPage; anchors.fill: parent }
    EventPage { anchors.fill: parent }
    ClubSettings { id: settings; anchors.fill: parent; onChooseIcon: (anchor) => room.chooseIcon(anchor) }
    ClubTipsPanel { id: clubTips; anchors.fill: parent }
    ClubTipsPanel { id: donationTips; anchors.fill: parent }
    ClubTipsPanel { id: leagueTips; anchors.fill: parent }
    LeaguePointGuide { id: leaguePointGuide; anchors.fill: parent }
}
