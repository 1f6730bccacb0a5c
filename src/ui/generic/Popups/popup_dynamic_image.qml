import QtQuick
import Vantry

Item {
    id: window

    // A picture shows at its own size, unless that is too large for the screen.
    readonly property real shrink: Math.min(1, (width - 100) / Math.max(picture.width, 1), (height - 500) / Math.max(picture.height, 1))

    component Countdown: Well {
        readonly property alias label: time

        width: 640
        height: 96
        visible: false
        dark: true

        Image {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.space
            width: 60
            height: width
            source: "icons/clock"
        }
        Title {
            id: time
            anchors { fill: parent; leftMargin: 96; rightMargin: Theme.spaceLarge }
            size: Theme.textBody
            golden: true
        }
    }

    anchors.fill: parent

    DynamicImagePopup { id: popup; m_BackgroundImage: picture; m_StartTime: start.label; m_EndTime: end.label }

    Tappable {
        id: poster
        objectName: "picture"
        anchors.centerIn: parent
        width: picture.width * window.shrink
        height: picture.height * window.shrink
        onClicked: popup.OnClick()

        Image {
            id: picture
            anchors.centerIn: parent
            visible: false
            scale: window.shrink
            radius: Theme.radius
        }
    }
    IconButton {
        objectName: "close"
        x: poster.x + poster.width - width * 0.68
        y: poster.y - height * 0.3
        tone: "danger"
        icon: "icons/close"
        onClicked: popup.ClosePopup()
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: poster.bottom; topMargin: Theme.space }
        spacing: Theme.spaceSmall

        Countdown { id: start; objectName: "start" }
        Countdown { id: end; objectName: "end" }
    }
}
