import QtQuick
import Vantry

// The corners beside it belong to the room's own buttons.
Item {
    x: 140
    width: 845
    height: 140

    UserBarVO { m_State: 3 }
    MultiplayerUserBar { m_UserNameText: progress.nameLabel; m_Balance: coins.bar; m_LevelUpWindow: levelUp.popup; m_LevelLabel: level }

    // Tucked under the bar, in the gap above either room's stage: clear of the classic room's balls. The level-up panel
    // slides out over it.
    MissionMeter { x: 330; y: parent.height - 20 }
    LevelUpWindow { id: levelUp; objectName: "levelUp"; y: parent.height }
    PlayerBadge {
        id: badge
        y: 12
        width: 116

        LevelLabelViewPresentor { id: level; m_Label: badge.levelLabel }
    }
    PlayerProgress { id: progress; x: 156; y: 16; width: 310; height: 104 }
    CoinPill { id: coins; anchors.right: parent.right; y: 28; width: 350; baked: true }
}
