import QtQuick

// A part that starts hidden, made the first time it is shown rather than with the screen; once made, it stays.
// Code finds and shows the holder by its name; what it holds appears with it, in the same frame.
Item {
    id: holder

    default property Component content
    readonly property alias made: loader.active
    readonly property alias contentItem: loader.item

    // Makes it without showing it, for code that fills it in ahead.
    function make() {
        loader.active = true
    }

    onVisibleChanged: if (visible) make()
    Component.onCompleted: if (visible) make()

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: holder.content
    }
}
