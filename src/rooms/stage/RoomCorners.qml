import QtQuick
import Vantry

// The way out of a room and the way to its rules, on either side of the top bar.
Item {
    // Leaving then gives a round up, which the question says.
    property bool roundRunning: false
    readonly property alias home: homeButton

    width: parent.width

    IconButton {
        id: homeButton
        objectName: "home"
        x: 14
        y: 14
        width: 112
        baked: true
        icon: "icons/home"
        onClicked: leave.OnHomeClick()

        MultiplayerHomeButton { id: leave; m_RoundRunning: roundRunning }
    }
    IconButton {
        objectName: "info"
        x: parent.width - width - 14
        y: 14
        width: 112
        baked: true
        icon: "icons/help"
        onClicked: rules.ShowInfoPopup()

        InfoButton { id: rules }
    }
}
