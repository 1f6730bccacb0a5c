import QtQuick
import Vantry

// The scene's one sound manager.
Item {
    objectName: "SoundManager"

    AudioSource {}
    VOSource {}
    SoundManager {
        layerTemplate: Component {
            Item {
                AudioSource {}
                MusicLayer {}
            }
        }
    }
}
