import QtQuick
import Vantry

// The template of the sprite bundles. `sprites` maps a name to a picture, or to a table of pictures by language.
Item {
    id: root

    property var sprites: ({})

    readonly property var languages: ["Portuguese", "English", "Spanish", "French", "Filipino", "Italian", "PortuguesePT"]

    Component {
        id: pair
        LocalizationImage {}
    }

    Repeater {
        model: Object.keys(root.sprites)

        Item {
            id: child

            required property string modelData
            readonly property var given: root.sprites[modelData]
            readonly property bool localized: typeof given !== "string"
            readonly property var pictures: localized ? given : { "English": given }

            objectName: modelData

            SpritesData {
                m_Localized: child.localized
                m_LocalizedImageArray: Object.keys(child.pictures).map(language => pair.createObject(this, {
                    m_Language: root.languages.indexOf(language),
                    m_LocalizedImage: child.pictures[language]
                }))
            }
        }
    }
}
