import QtQuick
import Vantry

// A notice of the club, centred on a soft band.
Item {
    id: notice

    property alias tone: band.color
    default property alias extra: band.data
    readonly property alias textLabel: words
    readonly property alias band: band

    objectName: "notice"
    width: parent ? parent.width : 0
    height: band.height + Theme.spaceSmall

    Rectangle {
        id: band
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(notice.width - 40, words.implicitWidth + 3 * Theme.space)
        height: words.implicitHeight + 2 * Theme.spaceSmall
        radius: height / 2
        color: Theme.glass

        Caption {
            id: words
            objectName: "noticeText"
            anchors.centerIn: parent
            width: notice.width - 40 - 3 * Theme.space
            size: Theme.textTiny
            plain: true
            light: true
        }
    }
}
