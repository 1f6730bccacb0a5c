import QtQuick
import Vantry

// The room's chat, with the players beside the field to write in.
Well {
    id: chat

    readonly property alias view: behaviour
    readonly property alias users: userList

    readonly property Component entryTip: Component {
        ChatRow {
            id: row
            key: "classic_entered"

            OneBingo { m_UserName: row.nameLabel }
        }
    }
    readonly property Component bingoTip: Component {
        ChatRow {
            id: row
            objectName: "bingoTip"
            key: "classic_called_bingo"
            tone: "gold"

            OneBingo_Plaza { m_UserName: row.nameLabel; bingoDefault: plain; bingo123: podium; bingoTreasure: treasure }
            Medal { id: plain; source: "icons/star_gold" }
            Medal { id: podium; objectName: "podium"; source: "icons/crown" }
            Medal { id: treasure; objectName: "treasure"; source: "icons/chest_open" }
        }
    }
    readonly property Component startTip: Component { Notice { key: "classic_round_started" } }
    readonly property Component overTip: Component { Notice { key: "room_round_over" } }

    component Medal: Image { x: parent.width - 110; width: 84; height: width; visible: false }
    component Notice: Title {
        width: parent ? parent.width : 0
        height: 56
        size: Theme.textSmall
        golden: true
    }
    component Message: ChatRow {
        id: message
        objectName: "message"

        OneMessage { m_UserName: message.nameLabel; m_Message: message.textLabel; m_MinHeight: 88 }
    }

    objectName: "chat"
    dark: true

    SocialUserPictureQueue {}
    ChatView {
        id: behaviour
        m_Input: field
        m_MessageParent: entries
        m_MessageTemplate: Component { Message {} }
        m_MeMessageTemplate: Component { Message { tone: "go" } }
    }
    ScrollView {
        id: list

        function showNewest() {
            flickable.contentY = Math.max(0, entries.height - height)
        }

        anchors { fill: parent; margins: 12; bottomMargin: field.height + 22 }
        onHeightChanged: Qt.callLater(showNewest)

        Column {
            id: entries
            objectName: "entries"
            width: list.width
            spacing: 8
            onPositioningComplete: Qt.callLater(list.showNewest)

            SocialUserPictureQueue {}
        }
    }
    ScrollView {
        objectName: "players"
        x: 14
        y: field.y + (field.height - height) / 2
        width: 400
        height: 84
        horizontal: true

        Row {
            id: players
            spacing: -32

            ObjectPool { m_Templates: ["UserImage"]; m_AmountToBuffer: [8] }
            SocialUserPictureQueue {}
            UserList { id: userList; m_Content: players }
        }
    }
    TextBox {
        id: field
        objectName: "say"
        anchors { left: parent.left; leftMargin: 426; right: send.left; rightMargin: 10; bottom: parent.bottom; bottomMargin: 12 }
        height: 96
        characterLimit: 120
        placeholderKey: "classic_say"
    }
    IconButton { id: send; objectName: "send"; x: parent.width - width - 12; y: field.y - 4; width: 100; tone: "blue"; icon: "icons/send"; onClicked: behaviour.OnSend() }
}
