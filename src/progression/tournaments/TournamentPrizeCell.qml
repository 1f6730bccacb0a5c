import QtQuick
import Vantry

// One prize zone of a tournament: its ranks above, its prize below.
Item {
    width: 168
    height: 132

    TournamentPrizesItem { m_TextPlace: place; m_TextPrize: prize.label }

    Plate { anchors.fill: parent; anchors.margins: 4; dark: true }
    Title { id: place; objectName: "prize_place"; y: 12; width: parent.width; height: 48; size: Theme.textSmall; golden: true }
    IconNumber { id: prize; objectName: "prize_amount"; anchors.horizontalCenter: parent.horizontalCenter; y: 66; icon: "icons/coin"; size: Theme.textTiny }
}
