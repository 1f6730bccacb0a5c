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
        anchors.fill: parent
        clip: true
        flickableDirection: view.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        contentWidth: view.horizontal ? contentItem.childrenRect.x + contentItem.childrenRect.width : width
        contentHeight: view.horizontal ? height : contentItem.childrenRect.y + contentItem.childrenRect.height
        maximumFlickVelocity: view.inertia ? 7000 : 0
        flickDeceleration: 4000
    }
}
