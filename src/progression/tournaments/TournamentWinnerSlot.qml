import QtQuick
import Vantry

// One of a tournament's top three: picture and medal, current prize and points.
Item {
    id: slot

    property int place: 1

    width: 168
    height: 250
    visible: false

    TournamentWinner { m_Prize: prize.label; m_CoinsEarn: points; m_UserImage: picture.userImage }

    PlayerPicture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 112 }
    Image { x: parent.width / 2 + 20; y: 66; width: 60; height: 60; source: "icons/medal_" + slot.place }
    IconNumber { id: prize; objectName: "winner_prize"; anchors.horizontalCenter: parent.horizontalCenter; y: 132; icon: "icons/coin"; size: Theme.textTiny }
    Title { id: points; objectName: "winner_points"; y: 192; width: parent.width; height: 44; size: Theme.textTiny }
}
