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
        m_GoogleLoginBtn: googleButton
        m_AppleLoginBtn: appleButton
        m_LocalLoginBtn: localButton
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

    // With the provider buttons only, and only where a setting offers it.
    Item {
        anchors { top: parent.top; left: parent.left; margins: Theme.space * 1.5 }
        width: 420
        height: Theme.tapSize
        visible: buttons.visible

        GameButton {
            id: localButton
            objectName: "login_local"
            anchors.fill: parent
            visible: false
            tone: "violet"
            key: "login_local"
            onClicked: view.DoLocalLogin()
        }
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
        height: 760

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
                    objectName: "login_facebook"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 800
                    height: 150
                    tone: "blue"
                    icon: "icons/network_facebook"
                    key: "login_facebook"
                    onClicked: view.DoLogin("FacebookImpl")
                }
                GameButton {
                    id: googleButton
                    objectName: "login_google"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 800
                    height: 150
                    tone: "plain"
                    icon: "icons/network_google"
                    key: "login_google"
                    onClicked: view.DoLogin("GoogleImpl")
                }
                GameButton {
                    id: appleButton
                    objectName: "login_apple"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 800
                    height: 150
                    tone: "plain"
                    icon: "icons/network_apple"
                    key: "login_apple"
                    onClicked: view.DoLogin("AppleImpl")
                }
                GameButton {
                    objectName: "login_guest"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 800
                    height: 170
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
