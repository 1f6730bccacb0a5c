import QtQuick
import Vantry

// The club's waiting bar: a picture of the club above a bar that creeps on.
Item {
    id: loading

    readonly property alias slider: bar
    readonly property alias percent: number

    width: 760
    height: 330

    Glow { anchors.centerIn: emblem; width: 560; color: Theme.tones.pink.base }
    Image {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        height: 170
        source: "icons/club"
        transform: Bob { target: emblem; travel: 8 }
    }
    ProgressBar {
        id: bar
        objectName: "clubLoadingBar"
        anchors { horizontalCenter: parent.horizontalCenter; top: emblem.bottom; topMargin: Theme.space }
        width: 680
        height: 64
        minimum: 0
        maximum: 100
        tone: "pink"
    }
    Title {
        id: number
        objectName: "clubLoadingPercent"
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: Theme.spaceSmall }
        height: 64
        size: Theme.textBody
    }
}
