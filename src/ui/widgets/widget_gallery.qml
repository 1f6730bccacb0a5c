import QtQuick
import Vantry

// The reusable widgets on one page: to look at, and to copy from.
Item {
    anchors.fill: parent

    Component.onCompleted: {
        bullets.ConfigueToggles(3)
        single.dropdown.addTexts(["Morning", "Afternoon", "Evening"])
        several.dropdown.addTexts(["Blackout", "Classic rooms", "Clubs", "Tournaments", "Missions", "Puzzles", "Wheels"])
        ticker.tool.Add("Maria won <color=#ffcb2b>12,500</color> coins in the Gold league!")
        progress.MoveFloat(0.7, 1)
    }

    Backdrop {}
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 1000
        spacing: Theme.spaceLarge

        Title {
            width: parent.width
            height: 90
            size: Theme.textHuge
            minimumSize: size
            golden: true
            text: "BIG WINNER!"

            CurvedText {}
        }
        Ticker { id: ticker }
        ScrollView {
            objectName: "strip"
            width: parent.width
            height: 300
            horizontal: true
            inertia: false

            ScrollSnapWithAutoLoop { id: snap; listContainerTransform: banners }
            Row {
                id: banners

                Repeater {
                    model: ["icons/chest_open", "icons/piggy_bank", "icons/wheel"]

                    Panel {
                        required property string modelData

                        height: 280
                        dark: true

                        Image { anchors { fill: parent; margins: 40 } source: parent.modelData }
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            ScrollSnapPagination { id: bullets; m_ScrollSnapScript: snap; m_Toggle: Component { PageBullet {} } }
        }
        MultiDropdown { id: several; objectName: "several"; width: parent.width }
        SingleDropdown { id: single; objectName: "single"; width: parent.width }
        ProgressBar {
            id: bar
            width: parent.width

            UIFloatLoading { id: progress; m_FillIcon: bar.gauge; m_TextProcess: bar.label }
        }
        Row {
            spacing: 100

            Panel {
                width: 540
                height: 380

                IconNumber { anchors.centerIn: parent; text: "5,000"; size: 90; golden: true }
                PointerArea {
                    objectName: "scratch"
                    anchors { fill: parent; margins: 44 }

                    EraseMask { m_UiTex: foil }
                    Image { id: foil; anchors.fill: parent; source: "backdrops/sunset"; radius: Theme.radiusSmall }
                }
            }
            MarqueeLights {
                width: 340
                height: width

                PlayerPicture { anchors.centerIn: parent; width: 270 }
            }
        }
    }
}
