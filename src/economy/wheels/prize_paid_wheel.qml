import QtQuick
import Vantry

// The paid wheel on its stage: the curtains part, the lights come on row by row, and the price waits below the wheel.
Item {
    id: root

    anchors.fill: parent

    BasicPopup { m_AllowBackgroundClose: false }
    WheelController {
        id: controller
        m_PrizeViewPresenter: prize.presenter
        m_Prize: prize
        m_CoinPrizeAmount: prize.amount
        m_MusicSource: voice
        m_WinStopSound: "reward/win"
        m_SpinSound: "reward/wheel_spin"
        m_LightsSwitchedOn: "reward/sparkle"
        m_ElementsAppear: "ui/whoosh"
        m_WinScreenMusic: "reward/purchase"
        m_CoinsFall: "reward/coins_fly"
        m_LobbyMusic: "music/lobby"
    }
    VOSource { id: voice }
    PaidWheelScreenViewPresenter {
        m_OtherObjects: [decorGroup]
        m_BackgroundLights: backLightsGroup
        m_TitleObj: blackTitle
        m_CurtainLeft: curtainLeft
        m_CurtainRight: curtainRight
        m_CloseButton: close
        m_LightsOnFrame: frameLightsGroup
        m_Halo: halo
        m_SpinButton: buy
        m_Price: buy.label
        m_CloseBtn: close
        m_PaidWheelPrompt: prompt
        m_PaidWheelTimerPrompt: timerPrompt
        m_CeilingLightsLeft: ceilingLeft.lights
        m_CeilingLightsRight: ceilingRight.lights
        m_StageLightsLeft: stageLeft.lights
        m_StageLightsRight: stageRight.lights
        m_Spotlights: [spotLeftGroup, spotRightGroup]
        m_Stars: [star0.group, star1.group, star2.group, star3.group, star4.group, star5.group]
        m_FlowLights: [flowTop, flowBottom]
    }
    PointerArea { anchors.fill: parent }

    Backdrop { mood: "night" }
    Item {
        id: backLights
        anchors.fill: parent
        Group { id: backLightsGroup }
        Image { anchors.centerIn: parent; width: parent.width * 1.6; height: width; source: "fx/glow_pink"; opacity: 0.7 }
        Image { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -200 } width: parent.width * 1.3; height: width; source: "fx/glow_gold"; opacity: 0.5 }
    }
    Item {
        id: spotLeft
        x: 60
        y: 140
        width: 300
        height: 1200
        rotation: 26
        transformOrigin: Item.Top
        Group { id: spotLeftGroup }
        Image { anchors.fill: parent; source: "wheel/spotlight" }
    }
    Item {
        id: spotRight
        x: parent.width - 360
        y: 140
        width: 300
        height: 1200
        rotation: -26
        transformOrigin: Item.Top
        Group { id: spotRightGroup }
        Image { anchors.fill: parent; source: "wheel/spotlight" }
    }
    Item {
        id: decor
        anchors.fill: parent
        Group { id: decorGroup }
        Twinkles { anchors.fill: parent; count: 10 }
    }
    component StageStar: Image {
        readonly property alias group: group
        width: 90
        height: width
        source: "fx/star"
        Group { id: group }
    }
    StageStar { id: star0; x: 90; y: wheel.y + 40 }
    StageStar { id: star1; x: root.width - 170; y: wheel.y + 120; width: 70 }
    StageStar { id: star2; x: 150; y: wheel.y + wheel.height - 80; width: 60 }
    StageStar { id: star3; x: root.width - 200; y: wheel.y + wheel.height - 20 }
    StageStar { id: star4; x: root.width / 2 - 420; y: wheel.y - 160; width: 56 }
    StageStar { id: star5; x: root.width / 2 + 380; y: wheel.y - 190; width: 64 }

    StageBulbs { id: ceilingLeft; x: 40; y: 120; count: 5 }
    StageBulbs { id: ceilingRight; x: root.width - width - 40; y: 120; count: 5; layoutDirection: Qt.RightToLeft }
    StageBulbs { id: stageLeft; x: 40; y: root.height - 130; count: 5 }
    StageBulbs { id: stageRight; x: root.width - width - 40; y: root.height - 130; count: 5; layoutDirection: Qt.RightToLeft }

    component FlowStrip: Item {
        property alias strip: strip
        width: root.width
        height: 44
        clip: true
        Item {
            id: strip
            x: 0
            width: parent.width
            height: parent.height
            Row {
                x: -parent.width
                spacing: 36
                Repeater { model: 40; Image { width: 44; height: 44; source: "wheel/bulb" } }
            }
        }
    }
    FlowStrip { id: flowTopStrip; y: 230 }
    FlowStrip { id: flowBottomStrip; y: root.height - 230 }
    property alias flowTop: flowTopStrip.strip
    property alias flowBottom: flowBottomStrip.strip

    Rays {
        id: halo
        anchors.centerIn: wheel
        width: 1500
        opacity: 0.8
    }
    Item {
        id: frameLights
        anchors.centerIn: wheel
        width: wheel.width * 1.2
        height: width
        Group { id: frameLightsGroup }
        Image { anchors.fill: parent; source: "fx/ring"; opacity: 0.8 }
    }
    Ribbon {
        id: blackTitle
        objectName: "black_wedge_title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: wheel.y - 300
        width: 900
        height: 170
        tone: "gold"
        key: "paid_wheel_title"
    }
    WheelFace {
        id: wheel
        objectName: "wheel"
        x: (parent.width - width) / 2
        y: Math.max(460, (parent.height - height) / 2 - 120)
        width: 900

        Image {
            id: disc
            objectName: "wheel_disc"
            anchors.fill: parent
            source: "wheel/disc"

            HourlyPaidWheelScript {
                id: script
                m_Font: Component { WheelLabel {} }
                m_Stopper: wheel.stopper
                m_LabelDistanceFromCenter: 252
                m_LableSize: Qt.vector2d(230, 72)
                m_ResizeTextMinSize: 32
                m_ResizeTextMaxSize: 56
                m_Mask: maskGroup
                m_WinOutline: outline
                m_PaidWedgeWheelInner: inner
            }
            Item {
                id: ring
                anchors.fill: parent
                PaidWedgeWheelInner { id: inner; m_BlackInner: blackInner }
                BlackInner {
                    id: blackInner
                    m_EffectSprites: ["wheel/wedge_glow_1", "wheel/wedge_glow_2", "wheel/wedge_glow_3", "wheel/wedge_glow_4"]
                }
                Repeater {
                    model: 16
                    Item {
                        objectName: "Inner (" + index + ")"
                        anchors.fill: parent
                        rotation: 22.25 + 22.5 * index
                        visible: false
                        Image { x: parent.width * 0.4; y: parent.height * 0.02; width: parent.width * 0.2; height: parent.height * 0.25; source: "wheel/black_wedge" }
                        Image { objectName: "EffectImage"; x: parent.width * 0.4; y: parent.height * 0.02; width: parent.width * 0.2; height: parent.height * 0.25; source: "wheel/wedge_glow_1" }
                    }
                }
            }
            Image { anchors.fill: parent; source: "wheel/pegs" }
            Item {
                id: mask
                anchors.fill: parent
                Group { id: maskGroup }
                Image { anchors.fill: parent; anchors.margins: 30; source: "kit/disc"; color: Theme.night }
            }
        }
        Image {
            id: outline
            objectName: "win_outline"
            x: parent.width * 0.4
            y: parent.height * 0.02
            width: parent.width * 0.2
            height: parent.height * 0.25
            source: "wheel/win_outline"
        }
        Tappable { anchors.fill: parent; onClicked: script.CompleteSpinAni() }
    }
    Image { id: curtainLeft; y: 0; x: root.width / 2 - 414 - width / 2; width: 840; height: root.height; source: "wheel/curtain" }
    Image { id: curtainRight; y: 0; x: root.width / 2 + 414 - width / 2; width: 840; height: root.height; source: "wheel/curtain_right" }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: wheel.y + wheel.height + 70
        spacing: Theme.space

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 900
            height: 130

            PaidWheelPrompt { id: prompt; m_BonusText: bonus.label; m_BuyPriceButton: buy }
            Well { anchors.fill: parent; dark: true }
            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceSmall
                Title { size: Theme.textBody; key: "paid_wheel_prompt" }
                IconNumber { id: bonus; objectName: "black_wedge_prize"; icon: "icons/coin"; size: 64; golden: true }
            }
        }
        Item {
            id: timerPromptItem
            anchors.horizontalCenter: parent.horizontalCenter
            width: 900
            height: 130

            PaidWheelTimerPrompt { id: timerPrompt; m_TimerText: timerText; m_WedgeText: wedge.label }
            Well { anchors.fill: parent; dark: true }
            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceSmall
                Image { width: 70; height: 70; source: "icons/clock" }
                Title { id: timerText; objectName: "paid_wheel_timer"; size: 60; golden: true }
                IconNumber { id: wedge; icon: "icons/coin"; size: 50 }
            }
        }
        GameButton {
            id: buy
            objectName: "paid_wheel_buy"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            height: 190
            tone: "gold"
            shining: true
            opacity: controller.spinAsked ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        }
    }
    IconButton {
        id: close
        objectName: "close"
        x: parent.width - width - Theme.space
        y: 300
        tone: "danger"
        icon: "icons/close"
    }
    // A spin whose answer is late can be left: what the server paid counts when the answer comes.
    IconButton {
        objectName: "leave_spin"
        x: parent.width - width - Theme.space
        y: 300
        tone: "danger"
        icon: "icons/close"
        visible: controller.answerIsLate
        onClicked: controller.ClosePopup()
    }
    WheelPrize {
        id: prize
        visible: false
        onCollectClicked: controller.OnPaidWheelCollect()
    }
}
