import QtQuick
import Vantry

// A picture and a number on smoked glass, with a plus button if `addable`: a balance, a score, a countdown.
Item {
    id: pill

    property alias icon: picture.source
    property alias text: number.text
    property bool addable: false
    // Its glass drawn as one picture, for a pill in a busy screen, such as a room's.
    property bool baked: false
    readonly property alias label: number
    readonly property alias image: picture
    readonly property alias button: add

    signal addClicked()

    // Makes the picture jump, as when a coin lands on it.
    function bump() {
        jump.restart()
    }

    implicitWidth: 340
    implicitHeight: 84

    Baked {
        anchors { fill: parent; leftMargin: pill.height * 0.3; topMargin: pill.height * 0.05; bottomMargin: pill.height * 0.05 }
        active: pill.baked

        Well {
            anchors.fill: parent
            radius: height / 2
            dark: true
        }
    }
    Image {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        width: pill.height * 1.16
        height: width
        source: "icons/coin"

        NumberAnimation { id: jump; target: picture; property: "scale"; from: 1.3; to: 1; duration: Theme.smooth }
    }
    Title {
        id: number
        anchors { fill: parent; leftMargin: picture.width + 4; rightMargin: pill.height * (pill.addable ? 1.05 : 0.3) }
        size: Math.round(pill.height * 0.52)
    }
    IconButton {
        id: add
        objectName: "add"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: pill.height
        radius: width * 0.32
        visible: pill.addable
        baked: pill.baked
        tone: "go"
        icon: "icons/plus"
        onClicked: pill.addClicked()
    }
}
