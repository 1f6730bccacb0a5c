import QtQuick
import Vantry

PopupWindow {
    id: window

    objectName: "popup_wheel_back_to_lobby"
    titleKey: "wheel_reward_title"
    popup: WheelBackToLobby { rewardMsg: message }

    Showpiece { source: "icons/wheel"; radiant: true }
    Caption { id: message; objectName: "reward_message"; width: parent.width }
    GameButton { objectName: "confirm"; width: 520; key: "OK"; onClicked: window.popup.onConfirm() }
}
