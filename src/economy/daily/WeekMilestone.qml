import QtQuick
import Vantry

// The extra reward at the end of a week: a chest, locked until the week's last day.
Item {
    id: point

    readonly property alias week: behaviour

    width: 200
    height: 230

    DailyBonusWeekPoint {
        id: behaviour
        m_GreyBgImage: grey
        m_LightBgImage: light
        m_OpenStateImage: open
        m_UnlockStateImage: unlocked
        m_LockStateImage: locked
        m_RewardText: reward
    }

    Image { id: grey; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } width: 150; height: 150; source: "kit/disc"; color: Theme.violetDark }
    Glow { id: light; anchors.centerIn: grey; width: 220; color: Theme.goldLight; visible: false }
    Image { id: locked; objectName: "locked"; anchors.centerIn: grey; width: 120; height: 120; source: "icons/chest"; grey: true }
    Image { id: unlocked; objectName: "reached"; anchors.centerIn: grey; width: 124; height: 124; source: "icons/chest"; visible: false }
    Image { id: open; objectName: "opened"; anchors.centerIn: grey; width: 128; height: 128; source: "icons/chest_open"; visible: false }
    Label {
        id: reward
        objectName: "reward"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        height: 56
        size: Theme.textTiny
        color: Theme.light
        horizontalAlignment: Text.AlignHCenter
    }
}
