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
    MissionMeter { x: coins.x; y: 80; scale: 0.7; transformOrigin: Item.TopLeft }
    LevelUpWindow { id: levelUp; objectName: "levelUp"; y: parent.height }
    PlayerBadge {
        id: badge
        y: 12
        width: 116

        LevelLabelViewPresentor { id: level; m_Label: badge.levelLabel }
    }
    PlayerProgress { id: progress; x: 136; y: 16; width: shop.x - x - 10; height: 104 }
    CoinPill { id: coins; x: shop.x; y: 4; width: 290; height: 72; baked: true }
    // The buy button at the end of the coins' row, the deal and the pig beside the mission bar.
    RoomShopStrip { id: shop; anchors.right: parent.right }
}
