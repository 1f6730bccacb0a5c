import QtQuick
import Vantry

PopupWindow {
    id: window

    Component.onCompleted: bullets.ConfigueToggles(3)
    titleKey: "loyalty_title"
    spacing: Theme.spaceSmall
    popup: LoyaltyPopup {
        m_NormalTitle: normalTitle
        m_FAQTitle: faqTitle
        m_Icon: badge
        m_LevelTitle: levelName
        m_PointsPercentage: percentage
        m_PointsToNext: toGo
        m_BuffTimer: buffTime
        m_PointsIndicator: bar
        // Eight lines fit the page below the level, also while a raise adds its line there.
        m_PrevilegeDescription: Component { PrivilegeLine { height: 76 } }
        m_Content: lines
        m_PrivilegeView: table
        m_PageScroller: snap
    }
    overlay: Item {
        anchors.fill: parent

        LoyaltyTutorialController {
            id: tutorial
            m_Tip1: tip1; m_Tip2: tip2; m_Tip3: tip3; m_Tip4: tip4
            m_CanvasTip1: tip1; m_CanvasTip2: tip2; m_CanvasTip3: tip3; m_CanvasTip4: tip4
            m_PageScroller: snap
        }
        Tappable {
            objectName: "loyalty_tutorial"
            anchors.fill: parent
            onClicked: tutorial.Next()

            Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.5 }
        }
        // The tips point at the badge, the bar, the privileges and the page bullets.
        LoyaltyTip { id: tip1; objectName: "tip_1"; y: 880; key: "loyalty_tip1"; pointsUp: true; tailX: 160 }
        LoyaltyTip { id: tip2; objectName: "tip_2"; y: 800; key: "loyalty_tip2"; pointsUp: true; tailX: 560 }
        LoyaltyTip { id: tip3; objectName: "tip_3"; y: 1000; key: "loyalty_tip3"; pointsUp: true; tailX: 430 }
        LoyaltyTip { id: tip4; objectName: "tip_4"; y: 1560; key: "loyalty_tip4"; tailX: 430 }
        // Below the frame, clear of the page arrows, or at the foot of the screen where the frame leaves no room.
        GameButton {
            objectName: "tutorial_skip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.min(window.frame.y + window.frame.height + Theme.spaceSmall, parent.height - height - Theme.spaceSmall)
            width: 360
            tone: "plain"
            key: "loyalty_skip"
            onClicked: tutorial.Skip()
        }
    }

    Item {
        width: parent.width
        height: 70

        Title { id: normalTitle; anchors { fill: parent; leftMargin: 120; rightMargin: 120 } size: Theme.textBody; key: "loyalty_subtitle" }
        Title { id: faqTitle; anchors { fill: parent; leftMargin: 120; rightMargin: 120 } size: Theme.textBody; key: "loyalty_faq_title"; visible: false }
        IconButton { objectName: "loyalty_help"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 110; icon: "icons/help"; tone: "blue"; onClicked: tutorial.onTutorialButton() }
    }
    ScrollView {
        objectName: "loyalty_pages"
        width: parent.width
        height: 1220
        horizontal: true
        inertia: false

        ScrollSnapWithAutoLoop { id: snap; listContainerTransform: pages; prevButton: previous; nextButton: next }
        Row {
            id: pages

            // The player's level and privileges.
            Column {
                width: 852
                height: 1220
                spacing: Theme.space

                Row {
                    spacing: Theme.space

                    Item {
                        width: 250
                        height: 250

                        Rays { anchors.centerIn: parent; width: 330; golden: true }
                        Image { id: badge; objectName: "loyalty_badge"; anchors.fill: parent }
                    }
                    Column {
                        width: 852 - 250 - Theme.space
                        spacing: Theme.spaceSmall

                        Title { id: levelName; objectName: "level_name"; width: parent.width; height: 96; size: Theme.textTitle; golden: true }
                        Item {
                            width: parent.width
                            height: 70

                            ProgressBar { id: bar; objectName: "points_bar"; anchors.fill: parent; tone: "gold" }
                            Label { id: percentage; objectName: "points_percentage"; anchors.fill: parent; size: Theme.textSmall; weight: Font.Black; color: Theme.light; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                        }
                        Item {
                            width: parent.width
                            height: 60

                            Caption { id: toGo; objectName: "points_to_go"; anchors.fill: parent; size: Theme.textSmall; minimumSize: 26; wrap: false }
                        }
                        Row {
                            objectName: "buff_line"
                            height: 60
                            spacing: Theme.spaceSmall

                            Image { width: 56; height: 56; source: "icons/clock" }
                            Caption { width: 300; height: 56; size: Theme.textSmall; wrap: false; strong: true; key: "loyalty_raise_ends" }
                            Title { id: buffTime; objectName: "buff_time"; width: 200; height: 56; size: Theme.textBody; tone: "orange" }
                        }
                    }
                }
                Ribbon { anchors.horizontalCenter: parent.horizontalCenter; width: 600; tone: "violet"; key: "loyalty_privileges" }
                // The privileges take what the level leaves of the page, down to its foot, with or without a raise.
                Well {
                    objectName: "privileges_well"
                    width: parent.width
                    height: parent.height - y

                    Column { id: lines; objectName: "privileges"; anchors { fill: parent; margins: 20 } spacing: 8 }
                }
            }

            // Every level against every privilege.
            Item {
                width: 852
                height: 1220

                Tappable { anchors.fill: parent; onClicked: table.onPressed() }
                LoyaltyPrivilegeViewPresenter {
                    id: table
                    // A column is as tall as the privileges listed beside it, whether it has cells or not.
                    m_LoyaltyColumn: Component { Item { width: 220; height: headers.height; Image { objectName: "highlight"; anchors.fill: parent; scaling: "Stretch"; visible: false } Column { objectName: "cells"; width: parent.width } } }
                    m_LoyaltyLable: Component { Item { width: 220; height: 110; PrivilegeUILable { m_ToDisplay: cell } Title { id: cell; anchors.centerIn: parent; width: 200; height: 100; size: Theme.textBody; minimumSize: 26; wrap: true; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; tone: "blue" } } }
                    m_Header: Component { LoyaltyHeader {} }
                    m_LevelTitle: Component { LoyaltyLevelTitle {} }
                    m_ScrollMain: columns
                    m_ScrollColumn: headers
                    m_ScrollRow: titles
                    m_ScrollRect: tableScroll
                    m_Copper: "loyalty/tier_copper"
                    m_Silver: "loyalty/tier_silver"
                    m_Golden: "loyalty/tier_golden"
                    m_CopperText: Theme.tones.orange.light
                    m_SilverText: Theme.lightSoft
                    m_GoldenText: Theme.goldLight
                }
                Well {
                    x: 250
                    width: parent.width - 250
                    height: parent.height
                    dark: true

                    ScrollView {
                        id: tableScroll
                        objectName: "table"
                        anchors.fill: parent
                        horizontal: true
                        contentWidth: body.width

                        Column {
                            id: body

                            Row { id: titles; objectName: "level_titles"; height: 190 }
                            Row { id: columns; objectName: "level_columns" }
                        }
                    }
                }
                Column { id: headers; objectName: "privilege_headers"; y: 190; width: 250 }
            }

            // Questions and answers.
            Item {
                width: 852
                height: 1220

                LoyaltyFAQViewPresenter { id: faq; m_QuestionView: questions; m_AnswerView: answer; m_BtnBack: back }
                Column {
                    id: questions
                    objectName: "questions"
                    width: parent.width
                    spacing: Theme.space

                    Repeater {
                        model: ["loyalty_q1", "loyalty_q2", "loyalty_q3", "loyalty_q4"]

                        GameButton {
                            required property string modelData

                            objectName: modelData
                            width: 852
                            height: 160
                            tone: "plain"
                            textSize: Theme.textSmall
                            key: modelData
                            onClicked: faq.ShowAnswer(modelData)
                        }
                    }
                }
                Column {
                    id: answer
                    objectName: "answer"
                    width: parent.width
                    spacing: Theme.space

                    Title { width: parent.width; height: 150; size: Theme.textLarge; wrap: true }
                    Caption { width: parent.width }
                }
                GameButton { id: back; objectName: "faq_back"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 360; tone: "violet"; key: "loyalty_back"; onClicked: faq.OnBackButton() }
            }
        }
    }
    Row {
        spacing: Theme.space

        IconButton { id: previous; objectName: "loyalty_previous"; width: 110; icon: "icons/arrow_left"; anchors.verticalCenter: parent.verticalCenter }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceSmall

            ScrollSnapPagination { id: bullets; m_ScrollSnapScript: snap; m_Toggle: Component { PageBullet {} } }
        }
        IconButton { id: next; objectName: "loyalty_next"; width: 110; icon: "icons/arrow_right"; anchors.verticalCenter: parent.verticalCenter }
    }
}
