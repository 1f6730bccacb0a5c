import QtQuick
import Vantry

// One player's video, for laying over an avatar: it shows nothing until there is a picture. The player's own is the
// `publisher`'s, and a partner's the `player`'s. It must not be wider than 4:3, or a webcam's picture leaves gaps.
Item {
    id: window

    readonly property alias publisher: publisher
    readonly property alias player: player
    readonly property bool isOn: own.visible || partner.visible
    readonly property bool hasPicture: own.visible && own.source !== "" || partner.visible && partner.source !== ""

    Item {
        id: ownMask
        anchors { fill: parent; margins: rim.thickness / 2 }
        clip: true
        visible: false

        PublisherVideoObject { id: publisher; m_VideoMaskObj: ownMask; m_VideoImage: own }
        Image { id: own; objectName: "ownVideo"; visible: false }
    }
    Item {
        id: partnerMask
        anchors.fill: ownMask
        clip: true
        visible: false

        PlayerVideoObject { id: player; m_VideoMaskObj: partnerMask; m_VideoImage: partner }
        Image { id: partner; objectName: "partnerVideo"; visible: false }
    }
    VideoRim {
        id: rim
        anchors.fill: parent
        thickness: 10
        visible: window.hasPicture
    }
}
