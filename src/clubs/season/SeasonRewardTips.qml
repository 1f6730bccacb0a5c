import QtQuick
import Vantry

// What each range of places is given at the season's end; a tap anywhere closes it.
Item {
    id: layer

    readonly property alias tips: behaviour

    visible: false

    UIClubSeasonRewardInfoTips {
        id: behaviour
        m_Content: bubble
        m_Text01: heading
        m_TextList01: [range0, range1, range2, range3, range4]
        m_TextList02: [coins0, coins1, coins2, coins3, coins4]
    }
    Scrim { anchors.fill: parent; opacity: 0.01; onClicked: behaviour.Close() }
    Bubble {
        id: bubble
        objectName: "rewardTips"
        tailX: width - 70
        width: 760
        height: column.height + 2 * Theme.space

        Column {
            id: column
            x: Theme.space
            y: Theme.space
            width: parent.width - 2 * Theme.space
            spacing: Theme.spaceSmall

            Caption { id: heading; objectName: "rewardTipsText"; width: parent.width; size: Theme.textSmall; strong: true; horizontalAlignment: Qt.AlignLeft }
            Row {
                spacing: Theme.space

                Column {
                    spacing: Theme.spaceSmall
                    Caption { id: range0; objectName: "rewardTipsRange"; width: 320; height: 50; size: Theme.textSmall; wrap: false; horizontalAlignment: Qt.AlignLeft }
                    Caption { id: range1; objectName: "rewardTipsRange"; width: 320; height: 50; size: Theme.textSmall; wrap: false; horizontalAlignment: Qt.AlignLeft }
                    Caption { id: range2; objectName: "rewardTipsRange"; width: 320; height: 50; size: Theme.textSmall; wrap: false; horizontalAlignment: Qt.AlignLeft }
                    Caption { id: range3; objectName: "rewardTipsRange"; width: 320; height: 50; size: Theme.textSmall; wrap: false; horizontalAlignment: Qt.AlignLeft }
                    Caption { id: range4; objectName: "rewardTipsRange"; width: 320; height: 50; size: Theme.textSmall; wrap: false; horizontalAlignment: Qt.AlignLeft }
                }
                Column {
                    spacing: Theme.spaceSmall
                    Caption { id: coins0; objectName: "rewardTipsCoins"; width: 300; height: 50; size: Theme.textSmall; strong: true; wrap: false; horizontalAlignment: Qt.AlignRight }
                    Caption { id: coins1; objectName: "rewardTipsCoins"; width: 300; height: 50; size: Theme.textSmall; strong: true; wrap: false; horizontalAlignment: Qt.AlignRight }
                    Caption { id: coins2; objectName: "rewardTipsCoins"; width: 300; height: 50; size: Theme.textSmall; strong: true; wrap: false; horizontalAlignment: Qt.AlignRight }
                    Caption { id: coins3; objectName: "rewardTipsCoins"; width: 300; height: 50; size: Theme.textSmall; strong: true; wrap: false; horizontalAlignment: Qt.AlignRight }
                    Caption { id: coins4; objectName: "rewardTipsCoins"; width: 300; height: 50; size: Theme.textSmall; strong: true; wrap: false; horizontalAlignment: Qt.AlignRight }
                }
            }
        }
    }
}
