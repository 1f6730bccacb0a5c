import QtQuick
import Vantry

PopupWindow {
    id: window

    // A way to reach the contact: its button, and what it is below.
    component ContactWay: Column {
        property alias name: button.objectName
        property alias icon: button.icon
        property alias tone: button.tone
        property alias key: caption.key
        signal clicked

        width: 196
        spacing: 4

        IconButton { id: button; anchors.horizontalCenter: parent.horizontalCenter; onClicked: parent.clicked() }
        Caption { id: caption; objectName: button.objectName + "_label"; width: parent.width; height: 44; size: Theme.textTiny; strong: true; wrap: false }
    }

    titleKey: "vip_title"
    spacing: Theme.space
    popup: PopupVIP {
        m_HistoryView: history
        m_BackgroundImage: card
        m_Loader: loader
        m_WhatsAppUrl: "https://chat.example/vantry-bingo-vip"
    }

    Item {
        objectName: "contact_card"
        width: parent.width
        height: 400

        Image {
            id: card
            objectName: "card"
            anchors.centerIn: parent
            scale: Math.min(parent.width / Math.max(width, 1), parent.height / Math.max(height, 1))
            radius: Theme.radius
            visible: false
        }
        Spinner { id: loader; anchors.centerIn: parent; width: 140 }
    }
    Row {
        spacing: Theme.spaceSmall

        ContactWay { name: "contact_chat"; icon: "icons/chat"; tone: "go"; key: "vip_reach_chat"; onClicked: window.popup.OnWhatsAppClicked() }
        ContactWay { name: "contact_email"; icon: "icons/mail"; tone: "blue"; key: "email"; onClicked: window.popup.OnEmailClicked() }
        ContactWay { name: "contact_social"; icon: "icons/share"; tone: "violet"; key: "vip_reach_social"; onClicked: window.popup.OnFacebookClicked() }
        ContactWay { name: "contact_web"; icon: "icons/home"; tone: "orange"; key: "vip_reach_web"; onClicked: window.popup.OnOpenUrlClicked() }
    }
    Ribbon { width: 520; tone: "violet"; key: "vip_history" }
    Well {
        width: parent.width
        height: 640

        ScrollView {
            anchors { fill: parent; margins: Theme.spaceSmall }
            contentHeight: rows.height

            Column { id: rows; objectName: "history"; width: parent.width; spacing: Theme.spaceSmall }
        }
        VIPMessagesHistoryView {
            id: history
            m_MessageParent: rows
            m_MessageDetail: detail
            m_MessageCoinDetail: giftDetail
            m_MessageRow: Component {
                Tappable {
                    objectName: "history_row"
                    width: 820
                    height: 150

                    Plate { anchors.fill: parent }
                    Label { objectName: "TextTitle"; x: 24; y: 14; width: parent.width - 48; height: 52; size: Theme.textSmall; weight: Font.Black; color: Theme.ink }
                    Label { objectName: "TextMessage"; x: 24; y: 70; width: parent.width - 48; height: 64; size: Theme.textTiny; color: Theme.inkSoft }
                }
            }
        }
        VipMessageDetail { id: detail; objectName: "message_detail" }
        VipMessageDetail { id: giftDetail; objectName: "gift_detail" }
    }
}
