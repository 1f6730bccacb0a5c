import QtQuick
import Vantry

// One row of the board's ranked list. The player's own row is lit and tells how far the row above is.
Item {
    id: row

    property bool own: false
    property bool pinned: false

    width: 520
    height: 104

    readonly property TournamentPlayer player: TournamentPlayer {
        m_LoyaltyIcon: loyalty
        m_RankIcon: medal
        m_rankNum: rank
        m_Score: score
        m_Delta: row.own ? delta : null
        m_UserImage: picture.userImage
        m_Top3Icons: ["icons/medal_1", "icons/medal_2", "icons/medal_3"]
    }

    Plate { anchors.fill: parent; dark: !row.own; highlighted: row.own }
    Item {
        x: 10
        width: 96
        height: parent.height
        Title { id: rank; objectName: "rank"; anchors.fill: parent; size: Theme.textSmall; golden: row.pinned }
    }
    Image { id: medal; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 76; height: 76; visible: false }
    PlayerPicture { id: picture; x: 112; anchors.verticalCenter: parent.verticalCenter; width: 80 }
    Image { id: loyalty; x: 166; y: 56; width: 40; height: 40; visible: false }
    Title {
        id: score
        objectName: "score"
        x: 206
        y: row.own ? 6 : 0
        width: 300
        height: row.own ? 56 : parent.height
        horizontalAlignment: Qt.AlignRight
        size: Theme.textSmall
        tone: row.own ? "gold" : "violet"
    }
    Title {
        id: delta
        objectName: "delta"
        visible: row.own
        x: 206
        y: 58
        width: 300
        height: 40
        horizontalAlignment: Qt.AlignRight
        size: Theme.textTiny
        golden: true
    }
}
