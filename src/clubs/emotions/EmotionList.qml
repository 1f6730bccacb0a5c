import QtQuick
import Vantry

// The emotions to send: the free ones, then those for sale. It begins hidden and is made when first shown.
Item {
    id: list

    property UIClubChatView chatView: null
    readonly property alias view: behaviour

    objectName: "emotionList"
    height: panel.height
    visible: false

    UIChatEmotionsListView {
        id: behaviour
        m_ClubChatView: list.chatView
        m_FreeEmotionParent: free
        m_PaidEmotionParent: paid
        m_BuyObj: Component { EmotionPrice {} }
    }
    PointerArea { anchors.fill: parent }
    Panel {
        id: panel
        width: parent.width
        height: sections.height + 2 * Theme.space + Theme.spaceSmall
        dark: true

        Column {
            id: sections
            x: Theme.space
            y: Theme.space
            width: parent.width - 2 * Theme.space
            spacing: Theme.spaceSmall

            Caption { width: parent.width; height: 50; key: "club_emotions_free"; light: true; strong: true; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft }
            Grid { id: free; objectName: "freeEmotions"; columns: 6; spacing: Theme.spaceSmall + 2 }
            Caption { width: parent.width; height: 50; key: "club_emotions_paid"; light: true; strong: true; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft; visible: paid.children.length > 0 }
            Grid { id: paid; objectName: "paidEmotions"; columns: 6; spacing: Theme.spaceSmall + 2 }
        }
    }
}
