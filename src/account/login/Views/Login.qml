import QtQuick
import Vantry

Item {
    anchors.fill: parent

    LoginView {
        id: view
        loginBox: box
        m_LoginButtonsMode: buttons
        m_PreloaderMode: preloader
        statusLabel: status
        m_LoginMusic: "music/loading"
    }

    Backdrop {}
    // Dims the skyline's windows behind the small print.
    Rectangle {
        anchors { fill: controls; leftMargin: -controls.x; rightMargin: -controls.x }
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.62; color: Qt.alpha(Theme.night, 0.85) }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    LoginArt {
        anchors { top: parent.top; bottom: controls.top; left: parent.left; right: parent.right }
    }

    IconButton {
        objectName: "support"
        anchors { top: parent.top; right: parent.right; margins: Theme.space * 1.5 }
        icon: "icons/mail"
        tone: "violet"
        onClicked: view.ClickToSendEmail()
    }

    Item {
        id: controls
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 920
        height: 440

        Item {
            id: box
            anchors.fill: parent

            Column {
                id: buttons
                objectName: "login_buttons"
                visible: false
                width: parent.width
                y: Theme.spaceLarge
                spacing: Theme.space * 1.5
                PopIn { target: buttons }

                GameButton {
                    objectName: "login_guest"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 800
                    height: 190
                    key: "login_guest_button"
                    textSize: Theme.textTitle
                    shining: true
                    onClicked: view.DoLogin("GuestImpl")
                }
                Caption {
                    width: parent.width
                    light: true
                    size: Theme.textSmall
                    key: "login_guest_hint"
                }
            }
        }

        Item {
            id: preloader
            visible: false
            y: Theme.spaceLarge
            width: parent.width
            height: 160

            Spinner { anchors.centerIn: parent; width: 150; visible: !bar.visible }
            ProgressBar {
                id: bar
                objectName: "login_progress"
                visible: false
                anchors.centerIn: parent
                width: 860
                height: 84
                tone: "gold"
                UIFloatLoading { m_FillIcon: bar.gauge; m_TextProcess: bar.label }
            }
        }

        Caption {
            id: status
            objectName: "login_status"
            anchors.top: preloader.bottom
            width: parent.width
            height: 120
            light: true
            strong: true
        }
    }
}
