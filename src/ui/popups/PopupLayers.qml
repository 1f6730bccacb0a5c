import QtQuick
import Vantry

// What lies over the views: the normal effects, the popups, and the effects over those.
Item {
    anchors.fill: parent

    EffectManager { m_EffectLayer: normalEffects; m_EffectPopupLayer: popupEffects }

    Item {
        id: normalEffects
        objectName: "EffectLayer"
        anchors.fill: parent
    }
    Item {
        objectName: "PopupLayer"
        anchors.fill: parent

        PopupManager { m_RaycastBlock: blocker }
        Scrim {
            id: blocker
            objectName: "blocker"

            NumberAnimation on opacity { from: 0; to: 1; duration: Theme.smooth; running: blocker.visible }
        }
    }
    Item {
        id: popupEffects
        objectName: "PopupEffectLayer"
        anchors.fill: parent
    }
}
