import QtQuick
import Vantry

// A few lines that explain a part of the club's header; a tap anywhere closes them.
Item {
    id: layer

    readonly property alias tips: behaviour
    // Whether the tips have a picture between their first and second lines.
    property bool pictured: false

    visible: false

    UIClubChatInfoTips { id: behaviour; m_Content: bubble; m_Text01: first; m_Text02: second; m_Text03: third; m_Image01: layer.pictured ? picture : null }
    Scrim { objectName: "tipsScrim"; anchors.fill: parent; opacity: 0.01; onClicked: behaviour.Close() }
    Bubble {
        id: bubble
        objectName: "tips"
        pointsUp: true
        width: 760
        height: column.height + 2 * Theme.space

        Column {
            id: column
            x: Theme.space
            y: Theme.space
            width: parent.width - 2 * Theme.space
            spacing: Theme.spaceSmall

            Caption { id: first; objectName: "tipsText01"; width: parent.width; size: Theme.textSmall; strong: true; horizontalAlignment: Qt.AlignLeft }
            Image { id: picture; objectName: "tipsImage01"; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; visible: layer.pictured }
            Caption { id: second; objectName: "tipsText02"; width: parent.width; size: Theme.textTiny; horizontalAlignment: Qt.AlignLeft; visible: text !== "" }
            Caption { id: third; objectName: "tipsText03"; width: parent.width; size: Theme.textTiny; horizontalAlignment: Qt.AlignLeft; visible: text !== "" }
        }
    }
}
