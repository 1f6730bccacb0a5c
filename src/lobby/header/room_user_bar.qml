import QtQuick
import Vantry

// The corners beside it belong to the room's own buttons.
Item {
    x: 140
    width: 845
    height: 140

    UserBarVO { m_State: 3 }
    MultiplayerUserBar { m_UserNameText: progress.nameLabel; m_Balance: coins.bar; m_LevelUpWindow: levelUp.popup; m_LevelLabel: level }

    // Under the coins, inside the bar, so that it covers neither the Blackout room's players nor the classic room's
    // balls. The level-up panel slides out below the bar.
    MissionMeter { anchors { right: parent.right; rightMargin: 8 } y: 78; scale: 0.8; transformOrigin: Item.TopRight }
    LevelUpWindow { id: levelUp; objectName: "levelUp"; y: parent.height }
    PlayerBadge {
        id: badge
        y: 12
        width: 116

        LevelLabelViewPresentor { id: level; m_Label: badge.levelLabel }
    }
    PlayerProgress { id: progress; x: 156; y: 16; width: 310; height: 104 }
    CoinPill { id: coins; anchors.right: parent.right; y: 4; width: 350; height: 72; baked: true }
}
