import QtQuick
import Vantry

// Over the tile of a room that is not on the phone yet: a button to fetch it, then the megabytes still to come.
Item {
    id: root

    objectName: "room_downloader"
    anchors.fill: parent

    LobbyMachineDownloaderController { m_View: view }
    LobbyMachineDownloaderView { id: view; m_ProgressBar: progress; m_WaveBar: wave; m_TextFileSize: size.label; m_ProgressSlider: bar; m_ButtonDownload: download }

    GameButton {
        id: download
        objectName: "room_download"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 320
        height: 116
        tone: "blue"
        icon: "icons/arrow_down"
        key: "lobby_room_download"
    }
    Item {
        id: progress
        objectName: "room_progress"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim }
        ProgressBar {
            id: bar
            objectName: "room_progress_bar"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            width: 360
            height: 60
            tone: "blue"

            Item {
                anchors { fill: parent; margins: 6 }
                clip: true

                Image { id: wave; x: -500; width: 2600; height: parent.height; source: "kit/wave"; opacity: 0.35 }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: Theme.spaceSmall }
            spacing: Theme.spaceSmall

            IconNumber { id: size; objectName: "room_download_size"; icon: "icons/arrow_down"; size: 44 }
            Title { width: implicitWidth; height: 56; size: 36; key: "lobby_megabytes" }
        }
    }
}
