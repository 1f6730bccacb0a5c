import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "video_check_title"
    closable: false
    spacing: Theme.radius
    popup: PopupVideoCheck {
        id: check
        m_ReturnButton: back
        m_PlayButton: play
        m_CameraButton: camera
        m_CameraOpenImage: cameraOn
        m_VideoMaskObj: mask
        m_VideoImage: preview
    }

    Item {
        width: 780
        height: width + camera.height / 2

        Item {
            id: mask
            anchors { fill: rim; margins: rim.thickness / 2 }
            clip: true

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.violet }
                    GradientStop { position: 1; color: Theme.night }
                }
            }
            Glow { anchors.centerIn: parent; width: 700 }
            Portrait { anchors.centerIn: parent; width: 400 }
            Image {
                id: preview
                objectName: "preview"
                width: mask.width
                height: mask.height
                visible: false
            }
        }
        VideoRim { id: rim; width: parent.width; height: width }
        IconButton {
            id: camera
            objectName: "camera"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 170
            tone: cameraOn.visible ? "blue" : "danger"
            icon: cameraOn.visible ? "icons/camera_on" : "icons/camera_off"
        }
        Badge {
            id: cameraOn
            objectName: "cameraOn"
            x: 56
            y: 56
            height: 72
            key: "video_check_on"
            visible: false
        }
    }
    Caption {
        width: parent.width
        height: 130
        key: check.refused ? "video_check_text_refused"
                           : cameraOn.visible || !camera.visible ? "video_check_text_on" : "video_check_text_off"
    }
    Row {
        spacing: Theme.radius

        GameButton {
            id: back
            objectName: "return"
            width: 330
            tone: "violet"
            key: "video_check_return"
        }
        GameButton {
            id: play
            objectName: "play"
            width: 450
            key: "play"
            shining: true
        }
    }
}
