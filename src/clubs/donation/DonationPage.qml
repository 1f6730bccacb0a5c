import QtQuick
import Vantry

// The club's donation page: the level now and next, the coins still missing, the steps to choose from and the donate
// button; with no donation left, the time they come back.
Item {
    id: overlay
    objectName: "donationPage"

    readonly property alias page: behaviour

    visible: false

    UIDonationPage {
        id: behaviour
        m_DonationBar: chooser
        m_FillBar: fill
        m_DonationBtn: donate
        m_DonationBtnImage: donate.image
        m_Desc: hint
        m_CurrentLevelText: currentLevel
        m_CurrentMaxMemberText: currentMembers
        m_NextLevelText: nextLevel
        m_NextMaxMemberText: nextMembers
        m_DonationNumberText: missing
        m_DonationTimer: timer
        m_DonationTimerText: timerText
        m_Tutorial: guide.tutorial
    }
    Scrim { anchors.fill: parent; onClicked: overlay.visible = false }
    PopupFrame {
        titleKey: "club_donation_title"
        onCloseClicked: overlay.visible = false

        Column {
            id: body
            width: parent.width
            spacing: Theme.space

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.space

                Plate {
                    width: (body.width - 90) / 2 - Theme.space
                    height: 170

                    Caption { id: currentLevel; objectName: "currentLevel"; y: 20; width: parent.width; height: 70; strong: true; size: Theme.textBody; wrap: false }
                    Caption { id: currentMembers; y: 92; width: parent.width; height: 56; soft: true; size: Theme.textSmall; wrap: false }
                }
                Image { anchors.verticalCenter: parent.verticalCenter; width: 90; height: 90; source: "icons/arrow_right"; color: Theme.gold }
                Plate {
                    width: (body.width - 90) / 2 - Theme.space
                    height: 170

                    Caption { id: nextLevel; objectName: "nextLevel"; y: 20; width: parent.width; height: 70; strong: true; size: Theme.textBody; wrap: false }
                    Caption { id: nextMembers; objectName: "nextMembers"; y: 92; width: parent.width; height: 56; soft: true; size: Theme.textSmall; wrap: false }
                }
            }
            Caption { id: hint; objectName: "donationHint"; width: parent.width; height: 90; size: Theme.textSmall }
            Caption { id: missing; objectName: "donationMissing"; width: parent.width; height: 80; strong: true; size: Theme.textBody; wrap: false }

            Item {
                width: parent.width
                height: 400

                Row {
                    id: steps
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: (parent.width - 5 * 150) / 4

                    Repeater { model: 5; DonationStep {} }
                }
                ProgressBar { id: fill; anchors { left: parent.left; right: parent.right; leftMargin: 75; rightMargin: 75 } y: 300; height: 44; tone: "gold" }
                Slider {
                    id: chooser
                    objectName: "donationChooser"
                    anchors { left: parent.left; right: parent.right; leftMargin: 33; rightMargin: 33 }
                    y: 262
                    height: Theme.tapSize
                    numberOfSteps: 5

                    Slab {
                        anchors.verticalCenter: parent.verticalCenter
                        x: chooser.fraction * (chooser.width - width)
                        width: 84
                        height: width
                        radius: width / 2
                        scale: chooser.pressed ? 1.15 : 1
                        tone: chooser.interactable ? "gold" : "grey"

                        Behavior on scale { NumberAnimation { duration: Theme.quick } }
                        Behavior on x { NumberAnimation { duration: Theme.quick } }
                    }
                }
            }
            GameButton {
                id: donate
                objectName: "donate"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                height: 140
                tone: donate.image.color.r < 0.9 ? "grey" : "go"
                icon: "icons/coin"
                key: "club_donate_button"
            }
            Row {
                id: timer
                objectName: "donationTimer"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 70
                spacing: Theme.spaceSmall
                visible: false

                Image { width: 64; height: 64; source: "icons/clock"; color: Theme.inkSoft }
                Caption { id: timerText; objectName: "donationTimerText"; width: 300; height: 64; strong: true; size: Theme.textBody; wrap: false; horizontalAlignment: Qt.AlignLeft }
            }
        }
    }
    ClubGuide { id: guide; anchors.fill: parent; kind: 9; textKey: "club_tutorial_donation" }
}
