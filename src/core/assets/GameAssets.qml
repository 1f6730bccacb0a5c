import QtQuick
import Vantry

// The scene's managers of downloaded content.
Item {
    objectName: "AssetManager"

    AssetManager {}
    DownloadManager {}
    SpriteManager {}
}
