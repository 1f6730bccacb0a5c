import QtQuick
import Vantry

ScrollViewBase {
    id: view

    default property alias contents: flickable.flickableData
    /// Scrolls sideways instead of up and down.
    property bool horizontal: false
    /// Whether the content glides on after the finger is lifted.
    property bool inertia: true
    property alias contentWidth: flickable.contentWidth
    property alias contentHeight: flickable.contentHeight

    flickable: flickable
    children: Flickable {
        id: flickable

        property rect extent

        // The first reading of childrenRect announces a change, which inside a binding counts as a loop.
        Component.onCompleted: {
            extent = contentItem.childrenRect
            extent = Qt.binding(() => contentItem.childrenRect)
        }

        anchors.fill: parent
        clip: true
        flickableDirection: view.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        contentWidth: view.horizontal ? extent.right : width
        contentHeight: view.horizontal ? height : extent.bottom
        maximumFlickVelocity: view.inertia ? 7000 : 0
        flickDeceleration: 4000
    }
}
