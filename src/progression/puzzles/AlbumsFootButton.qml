import QtQuick
import Vantry

// The Albums button of the lobby's foot row, with its lock while albums are closed and its mark of a limited-time
// album.
Item {
    id: root

    width: round.width
    height: round.height

    AlbumsLobbyButton { id: button; m_Lock: lock; m_LockLevel: lock.label }
    CollectionBtnUI { m_LimitTimeIcon: limited }

    FootButton {
        id: round
        objectName: "albums"
        icon: "icons/puzzle"
        key: "puzzle_albums"
        onClicked: button.open()
    }
    Badge {
        id: lock
        objectName: "albums_lock"
        anchors { right: parent.right; top: parent.top; rightMargin: 4; topMargin: -6 }
        height: 56
        tone: "grey"
        visible: false

        Image { anchors.right: parent.left; anchors.rightMargin: -12; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: "icons/lock" }
    }
    Slab {
        id: limited
        objectName: "albums_limited"
        anchors { left: parent.left; top: parent.top; leftMargin: 2; topMargin: -4 }
        width: 64
        height: 64
        radius: 32
        tone: "orange"
        visible: false

        Image { anchors.centerIn: parent; width: 44; height: 44; source: "icons/clock" }
    }
}
