import QtQuick
import Vantry

// The portraits that robots are given.
Item {
    id: root

    property var faces: []

    AvatarAssetConfig { m_AvatarSprite: root.faces }
}
