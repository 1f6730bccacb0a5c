import QtQuick
import Vantry

// A sound table written as a map from keys to clips. Wire `sounds` to the room.
Item {
    id: table

    property var clips: ({})
    readonly property alias sounds: behaviour

    BingoMachineSounds {
        id: behaviour
        m_KeyValueList: Object.keys(table.clips).map(key => entry.createObject(table, { m_Key: key, m_Sound: table.clips[key] }))
    }
    Component {
        id: entry
        AudioValues {}
    }
}
