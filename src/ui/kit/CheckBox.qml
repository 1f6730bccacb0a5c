import QtQuick
import Vantry

// A box with a tick; `round` for one of a group.
KitToggle {
    id: toggle

    property bool round: false

    implicitWidth: 88
    implicitHeight: width

    Well {
        id: hollow
        anchors.fill: parent
        radius: width * (toggle.round ? 0.5 : 0.28)
        border.width: Theme.outline
    }
    Slab {
        anchors.fill: parent
        radius: hollow.radius
        visible: scale > 0
        scale: toggle.checked ? 1 : 0

        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }

        Image {
            anchors { fill: parent; margins: toggle.width * 0.17 }
            source: "icons/check"
        }
    }
}
