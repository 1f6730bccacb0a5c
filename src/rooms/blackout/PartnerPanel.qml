import QtQuick
import Vantry

// One seat of the round.
Item {
    id: panel

    readonly property alias partner: behaviour

    objectName: "partner"
    width: 258
    height: 256

    PartnerUI {
        id: behaviour
        m_PlayerInfoObj: info
        m_UserName: name
        m_Score: score
        m_Countdown: clock.label
        m_TimeObj: clock
        m_UserImage: userImage
        m_PublisherObj: video.publisher
        m_PlayerObj: video.player
        m_VideoSwitchBtn: videoSwitch
        m_PowerUpPanel: powerups
        onScored: jump.restart()
        onCalledBingo: { cheer.restart(); stars.play(); Theme.sounds.play("room/bingo_other") }
        onTakenChanged: if (taken && panel.visible) arrive.restart()
    }
    // The seat's glass stays still under the face and the figures that change on it.
    Baked {
        anchors.fill: parent

        Well {
            anchors.fill: parent
            dark: true
            border { color: behaviour.own ? Theme.gold : Theme.glassEdge; width: behaviour.own ? 6 : 3 }
        }
    }
    Spinner {
        anchors.centerIn: parent
        width: 130
        visible: !behaviour.taken
    }
    // The player's face: the portrait, or a camera picture over it.
    Item {
        id: face
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 156
        height: width
        opacity: behaviour.taken ? 1 : 0

        Portrait {
            id: portrait
            objectName: "avatar"
            anchors.fill: parent

            UIUserImage { id: userImage; m_UserIcon: portrait.image }
        }
        VideoWindow { id: video; anchors.centerIn: parent; width: 204; height: parent.height }
        NumberAnimation { id: arrive; target: face; property: "scale"; from: 0.3; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
    }
    Item {
        id: info
        x: 12
        y: 162
        width: parent.width - 2 * x

        // The own seat says "you" in the player's language instead, as it does in the round.
        Caption { id: name; objectName: "name"; width: parent.width; height: 38; opacity: behaviour.own ? 0 : 1; light: true; wrap: false; plain: true; size: Theme.textTiny }
        Title { id: score; objectName: "points"; y: 34; width: parent.width; height: 54; golden: true; size: Theme.textBody }
        NumberAnimation { id: jump; target: score; property: "scale"; from: 1.4; to: 1; duration: Theme.smooth }
    }
    Baked {
        anchors.horizontalCenter: parent.horizontalCenter
        y: info.visible ? info.y - 2 : 176
        width: you.width
        height: you.height
        visible: behaviour.own && behaviour.taken

        Badge { id: you; height: info.visible ? 42 : 60; tone: "gold"; key: "ingame_end_rank_me_msg" }
    }
    // The partner's time left: the block is baked, and only its figures change.
    Item {
        id: clock

        readonly property alias label: clockText

        x: -2
        y: -10
        width: 112
        height: 46

        Baked { anchors.fill: parent; Slab { id: clockBlock; anchors.fill: parent; radius: height / 2; rim: 4; lip: height * 0.06; tone: "violet" } }
        Title { id: clockText; anchors { fill: parent; bottomMargin: clockBlock.lip } size: Theme.textTiny; tone: "violet" }
    }
    IconButton {
        id: videoSwitch
        objectName: "videoSwitch"
        x: -2
        y: 104
        width: 66
        visible: false
        tone: video.isOn ? "blue" : "danger"
        icon: video.isOn ? "icons/camera_on" : "icons/camera_off"
    }
    Item { id: powerups; x: parent.width - 82; y: -6; width: 80; height: width }
    Burst { id: stars; anchors.centerIn: parent; count: 10; reach: 200 }
    Badge {
        id: shout
        anchors.centerIn: face
        height: 84
        visible: cheer.running
        rotation: -10
        tone: "pink"
        key: "room_bingo"

        SequentialAnimation {
            id: cheer
            NumberAnimation { target: shout; property: "scale"; from: 0.2; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
            PauseAnimation { duration: 1300 }
        }
    }
}
