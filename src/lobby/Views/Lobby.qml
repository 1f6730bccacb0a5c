import QtQuick
import Vantry

Item {
    anchors.fill: parent

    Backdrop {}
}
