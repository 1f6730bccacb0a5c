import QtQuick
import Vantry

PopupWindow {
    id: window

    // The behaviour shows the close button when the verification did not get through.
    readonly property bool stuck: closeButton.visible && waiting.visible

    titleKey: success.visible ? "purchase_complete_title" : stuck ? "purchase_stuck_title" : "purchase_verifying_title"
    dark: success.visible
    closable: false
    popup: PurchaseFlowPopup {
        id: flow
        m_Wait: waiting
        m_Success: success
        m_Content: message
        m_Credit: credit.label
        m_TextBalanceBefore: before
        m_TextBalanceAfter: after
        m_Collect: collect
        m_SupportButton: support
        m_CloseButton: window.closeButton
        m_EffectPosition: effectPosition
        m_EffectExtraLoyaltyBonus: Component {
            Burst { automatic: true; reach: 560; pictures: ["icons/coin", "fx/sparkle"] }
        }
    }

    Column {
        id: waiting
        width: parent.width
        spacing: Theme.spaceLarge

        Item {
            width: parent.width
            height: 320

            Spinner { anchors.centerIn: parent; width: 300; visible: !window.stuck }
            Image { anchors.centerIn: parent; width: 320; height: width; visible: window.stuck; source: "icons/no_connection"; color: Theme.tones.violet.light }
        }
        Caption { id: message; objectName: "message"; width: parent.width }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: window.stuck
            spacing: Theme.radius

            GameButton { id: support; objectName: "support"; width: 400; tone: "violet"; key: "purchase_support"; onClicked: flow.onSupportClicked() }
            GameButton { objectName: "retry"; width: 400; key: "Retry"; onClicked: flow.onRetryClicked() }
        }
    }
    Column {
        id: success
        width: parent.width
        visible: false
        spacing: Theme.radius

        Showpiece { id: effectPosition; anchors.horizontalCenter: parent.horizontalCenter; width: 440; source: "icons/coins_5"; radiant: true }
        IconNumber { id: credit; objectName: "credit"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.textHuge; golden: true }
        Well {
            width: parent.width
            height: Theme.tapSize
            dark: true

            Row {
                anchors.centerIn: parent
                spacing: Theme.space

                Caption { id: before; objectName: "before"; light: true; soft: true; strong: true }
                Image { anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: "icons/arrow_right" }
                Caption { id: after; objectName: "after"; light: true; strong: true }
            }
        }
        GameButton { id: collect; objectName: "collect"; anchors.horizontalCenter: parent.horizontalCenter; width: 520; shining: true; key: "collect" }
    }
}
