import QtQuick
import Vantry

// The scene's managers of downloaded content.
Item {
    objectName: "AssetManager"

    AssetManager { m_LoyaltyIcons: LoyaltyLevelIcons {} }
    DownloadManager {}
    SpriteManager {}
}
