import QtQuick
import Vantry

// A sound table written as a map from keys to clips.
BingoMachineSounds {
    id: table

    property var clips: ({})
    readonly property Component entry: Component { AudioValues {} }

    m_KeyValueList: Object.keys(clips).map(key => entry.createObject(table, { m_Key: key, m_Sound: clips[key] }))
}
