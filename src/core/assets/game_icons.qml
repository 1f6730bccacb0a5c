import QtQuick
import Vantry

// The template of the bundle "game_icon_asset". `icons` maps a game's id, or its view's name, to its picture.
Item {
    id: root

    property var icons: ({})

    Repeater {
        model: Object.keys(root.icons)

        Item {
            id: game

            required property string modelData

            objectName: modelData

            Image { objectName: "lobby_icon"; source: root.icons[game.modelData] }
        }
    }
}
