import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "pig_bank_title"
    tone: "pink"
    dark: true
    // The collect page stands over the panel and has no close button of its own: Collect is its way out.
    closable: !collectPage.visible
    // Nor does the pig's own frame show around it: its ribbon and rim would peek out behind the page's.
    frame.opacity: collectPage.visible ? 0 : 1
    spacing: Theme.space
    popup: PopupPigBank {
        id: pigBank
        m_Pig: oldPig
        m_PigNew: newPig
        m_Water: oldPig.water
        m_PigHigh: oldPig.travel
        m_Hammer: hammer
        m_BackgroundImage: picture
        m_TextsAndButtons: offer
        m_TextsSaved: saved
        m_CollectPage: collectPage
        m_CollectCoins: collectCoins
        m_CollectLoyalty: collectPoints
        m_CollectFreeWheel: collectWheel
        m_ForceClose: done
        m_TextCoinsAmount: savedCoins
        m_TextBonus: extraCoins.label
        m_TextLoyaltyPoints: points
        m_TextPriceButton: buy.label
        m_Timer: countdown.label
        m_Animator: animator
        m_ActiveExtras: [wheelBadge, coinsBadge]
        m_BreakSoundClip: "reward/win"
        vo: voice
        m_OpenSound: "reward/purchase"
    }
    overlay: Item {
        anchors.fill: parent

        PigBankAnimatorController { id: breaking }
        VOSource { id: voice }
        Animator {
            id: animator
            initial: "Idle"
            AnimatorState { name: "Idle" }
            AnimatorState {
                name: "BreakPig"
                next: "Broken"
                SequentialAnimation {
                    ScriptAction { script: { hammer.visible = true; hammer.rotation = -40 } }
                    NumberAnimation { target: hammer; property: "rotation"; to: 25; duration: 180; easing.type: Easing.InQuad }
                    ScriptAction { script: burst.play() }
                    SequentialAnimation {
                        loops: 3
                        NumberAnimation { target: oldPig; property: "rotation"; to: -7; duration: 60 }
                        NumberAnimation { target: oldPig; property: "rotation"; to: 7; duration: 60 }
                    }
                    NumberAnimation { target: oldPig; property: "rotation"; to: 0; duration: 60 }
                    ParallelAnimation {
                        NumberAnimation { target: oldPig; property: "scale"; to: 1.25; duration: 260; easing.type: Easing.OutQuad }
                        NumberAnimation { target: oldPig; property: "opacity"; to: 0; duration: 260 }
                        NumberAnimation { target: hammer; property: "opacity"; to: 0; duration: 260 }
                    }
                    ScriptAction { script: breaking.onAnimationComplete() }
                }
            }
            AnimatorState { name: "Broken" }
        }

        // What the pig paid, over everything once it has broken.
        Item {
            id: collectPage
            objectName: "collect_page"
            anchors.fill: parent
            visible: false

            PointerArea { anchors.fill: parent }
            PopupFrame {
                width: 860
                titleKey: "pig_bank_collect_title"
                tone: "gold"
                closable: false

                Column {
                    width: parent.width
                    spacing: Theme.space

                    Image { anchors.horizontalCenter: parent.horizontalCenter; width: 300; height: 300; source: "icons/coins_5" }
                    IconNumber {
                        id: collectCoins
                        objectName: "collect_coins"
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: Theme.textTitle
                        golden: true
                    }
                    IconNumber {
                        id: collectPoints
                        objectName: "collect_points"
                        anchors.horizontalCenter: parent.horizontalCenter
                        icon: "icons/crown"
                        size: Theme.textLarge
                    }
                    IconNumber {
                        id: collectWheel
                        objectName: "collect_wheel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        icon: "icons/wheel"
                        text: "1"
                        size: Theme.textLarge
                    }
                    GameButton {
                        objectName: "collect"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 480
                        key: "pig_bank_collect"
                        shining: true
                        onClicked: pigBank.onCollectClicked()
                    }
                }
            }
            Confetti { anchors.fill: parent; automatic: true }
        }
    }

    // The pig stands low in a tall room, so that the new one falls in from above the panel.
    Item {
        id: stage
        width: window.contentWidth
        height: 540

        Image {
            id: picture
            anchors.centerIn: parent
            visible: false
            scaling: "Crop"
        }
        Rays { anchors.centerIn: parent; width: 900; golden: true }
        Item {
            id: room
            width: stage.width
            height: 1210
            y: stage.height / 2 - 930

            Tappable {
                anchors.fill: oldPig
                sound: "ui/click"
                onClicked: pigBank.onShowExtras()
            }
            PigGlass { id: oldPig; objectName: "old_pig"; width: 440; x: (room.width - width) / 2; y: 930 - width / 2 }
            PigGlass { id: newPig; objectName: "new_pig"; width: 440; x: (room.width - width) / 2; y: 60; visible: false; filled: false }
            Image {
                id: hammer
                objectName: "hammer"
                x: oldPig.x + oldPig.width * 0.7
                y: oldPig.y - 40
                width: 220
                height: 220
                transformOrigin: Item.BottomLeft
                source: "icons/hammer"
            }
            Badge {
                id: wheelBadge
                objectName: "extra_wheel"
                x: (room.width - 440) / 2 - 60
                y: 930 - 180
                height: 70
                tone: "blue"
                key: "pig_bank_extra_wheel"
                visible: false
            }
            Badge {
                id: coinsBadge
                objectName: "extra_coins"
                x: (room.width - 440) / 2 - 80
                y: 930 + 100
                height: 70
                tone: "gold"
                visible: false

                IconNumber {
                    id: extraCoins
                    anchors.centerIn: parent
                    size: 40
                    golden: true
                }
                implicitWidth: extraCoins.width + 50
            }
            Burst { id: burst; anchors.centerIn: oldPig; reach: 420; pictures: ["icons/coin", "fx/star"] }
        }
    }
    Column {
        id: saved
        width: window.contentWidth
        spacing: 0

        Caption { width: parent.width; height: 56; light: true; key: "pig_bank_saved" }
        Title { id: savedCoins; objectName: "saved"; width: parent.width; height: 130; size: 110; golden: true }
    }
    Column {
        id: offer
        width: window.contentWidth
        spacing: Theme.space

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            Image { anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; source: "icons/crown" }
            Caption { anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 560); height: 50; light: true; wrap: false; key: "pig_bank_points" }
            Title { id: points; objectName: "points"; anchors.verticalCenter: parent.verticalCenter; height: 56; size: 48; golden: true }
        }
        Badge {
            id: countdown
            objectName: "pig_timer"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 64
            tone: "pink"
        }
        Item {
            width: parent.width
            height: 140

            GameButton {
                id: buy
                objectName: "buy"
                anchors.centerIn: parent
                width: 500
                height: 140
                tone: "gold"
                shining: true
                onClicked: pigBank.BuyPigBank()
            }
            IconButton {
                objectName: "info"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                tone: "blue"
                icon: "icons/info"
                onClicked: pigBank.onInfoButtonClicked()
            }
        }
    }
    GameButton {
        id: done
        objectName: "done"
        width: 420
        tone: "violet"
        key: "OK"
        visible: false
        onClicked: pigBank.ClosePopup()
    }
}
